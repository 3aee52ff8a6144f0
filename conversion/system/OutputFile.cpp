// SPDX-License-Identifier: MIT
#include "OutputFile.h"

#include <atomic>
#include <chrono>
#include <random>
#include <utility>

#include "UnfinishedFile.h"

namespace kestrane {

namespace {

// A name of its own for the new file, hidden where a leading dot hides
// and plainly the program's where it does not. 64 random bits: a name
// that another run or program has taken is almost never met, and then the
// next one is tried.
std::string UniqueName() {
  static const std::uint64_t seed =
      (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  static std::atomic<std::uint64_t> count{0};
  std::uint64_t bits = seed + 0x9E3779B97F4A7C15 * ++count;
  // A step of splitmix64, so that names of one process differ in every digit.
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  bits ^= bits >> 31;
  std::string name = ".kestrane-";
  for (int shift = 60; shift >= 0; shift -= 4) name += "0123456789abcdef"[(bits >> shift) & 15];
  return name + ".tmp";
}

constexpr int kNameAttempts = 100;

}  // namespace

TOutputFile::TPlace TOutputFile::Place(const std::string& path) {
  std::optional<TFile> existing = TFile::OpenExistingForWriting(path);
  if (existing && !existing->IsReplaceable()) return {std::move(*existing), "", path, true, true};
  // A link stays: its file is replaced, or made where it leads.
  const std::string target = LinkTarget(path);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string temporary = PathBeside(target, UniqueName());
    // Kept before the file is made, so that a signal between the two finds
    // it: removing a name that is not there yet does no harm.
    KeepUnfinished(temporary);
    bool denied = false;
    std::optional<TFile> file =
        TFile::CreateNew(temporary, path, existing ? &*existing : nullptr, denied);
    if (!file) ForgetUnfinished();
    // A folder that takes no new file: a file there that may be written is
    // written where it is; a new output cannot be made.
    if (denied && existing) return {std::move(*existing), "", path, true, true};
    if (denied) throw IoErrorWithCode(5, path);
    if (!file) continue;
    return {std::move(*file), temporary, target, existing.has_value(), false};
  }
  // A folder in which no new name can be had takes no new file.
  throw IoErrorWithCode(5, path);
}

TOutputFile::TOutputFile(const std::string& path, std::span<char> buffer)
    : TOutputFile(Place(path), path, buffer) {}

TOutputFile::TOutputFile(TFile file, std::span<char> buffer)
    : TOutputFile(TPlace{std::move(file), "", "", true, false}, "", buffer) {}

TOutputFile::TOutputFile(TPlace place, const std::string& shown, std::span<char> buffer)
    : shown_(shown),
      temporary_(std::move(place.Temporary)),
      target_(std::move(place.Target)),
      existed_(place.Existed),
      cutBack_(place.FromItsStart && place.File.IsOnDisk()),
      writer_(std::move(place.File), buffer) {}

TOutputFile::~TOutputFile() {
  if (done_) return;
  if (temporary_.empty()) {
    StopInPlace();
    return;
  }
  // Whole blocks may still be in the buffer, unless a write failed; with no
  // log converted that matters only for the header of a new output.
  if (!writer_.Failed() && (whole_.size() > 1 || !existed_)) {
    try {
      writer_.WriteOut();
    } catch (const TIoError&) {
      // The error that stopped the run is the one reported.
    }
  }
  const std::size_t parts = WholeParts();
  if (parts <= 1 && existed_) {
    Drop();
    return;
  }
  try {
    PutInPlace(parts == 0 ? 0 : whole_[parts - 1], parts > 1);
  } catch (...) {
    // Dropped: the output stays as it was, and the run's own error stands.
  }
}

void TOutputFile::MarkWhole() { whole_.push_back(writer_.Size()); }

void TOutputFile::Finish() {
  writer_.WriteOut();
  if (!temporary_.empty()) {
    PutInPlace(writer_.Size(), true);
    return;
  }
  done_ = true;
  TFile& file = writer_.File();
  if (cutBack_) file.CutBack(writer_.Size());
  file.Close();
}

std::size_t TOutputFile::WholeParts() const {
  const std::uint64_t written = writer_.File().Written();
  std::size_t parts = 0;
  while (parts < whole_.size() && whole_[parts] <= written) ++parts;
  return parts;
}

void TOutputFile::PutInPlace(std::uint64_t size, bool replace) {
  done_ = true;
  TFile& file = writer_.File();
  try {
    if (size < file.Written()) file.CutBack(size);
    file.Sync();
    file.Close();
    // Nothing converted, and an output that appeared meanwhile: it stays.
    if (!MoveIntoPlace(temporary_, target_, replace, shown_)) RemoveFile(temporary_);
  } catch (...) {
    Drop();
    throw;
  }
  ForgetUnfinished();
}

void TOutputFile::Drop() noexcept {
  done_ = true;
  TFile& file = writer_.File();
  if (file.IsOpen()) {
    try {
      file.Close();
    } catch (const TIoError&) {
      // Released all the same, and about to go.
    }
  }
  RemoveFile(temporary_);
  ForgetUnfinished();
}

void TOutputFile::StopInPlace() noexcept {
  // Text that goes out as it comes is followed by what is buffered, as the
  // writer does at any stop.
  if (!cutBack_) return;
  done_ = true;
  TFile& file = writer_.File();
  // Untouched when no log was converted and nothing reached the file.
  if (whole_.size() > 1 || file.Written() > 0) {
    try {
      if (!writer_.Failed() && whole_.size() > 1) writer_.WriteOut();
    } catch (const TIoError&) {
      // The error that stopped the run is the one reported.
    }
    const std::size_t parts = WholeParts();
    try {
      file.CutBack(parts == 0 ? 0 : whole_[parts - 1]);
    } catch (const TIoError&) {
      // As above.
    }
  }
  try {
    file.Close();
  } catch (const TIoError&) {
    // As above.
  }
}

}  // namespace kestrane
