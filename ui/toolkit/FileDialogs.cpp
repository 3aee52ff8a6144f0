// SPDX-License-Identifier: MIT
#include "FileDialogs.h"

#include "Platform.h"

namespace kestrane {

namespace {

// One runner serves all dialogs, empty until SetRunner fills it; Execute prefers it to the
// platform dialog.
TFileDialog::TRunner& Runner() {
  static TFileDialog::TRunner runner;
  return runner;
}

}  // namespace

bool TFileDialog::Execute() {
  // Cleared first, so cancelling leaves no earlier paths.
  files_.clear();
  return Runner() ? Runner()(*this) : RunPlatformFileDialog(*this);
}

void TFileDialog::Confirm(const std::vector<std::string>& files) {
  files_ = files;
  if (!files.empty()) fileName_ = files.front();
}

void TFileDialog::SetRunner(TRunner runner) { Runner() = std::move(runner); }

}  // namespace kestrane
