// SPDX-License-Identifier: MIT
#include "Signals.h"

#include "UnfinishedFile.h"
#include "WindowsApi.h"

namespace kestrane {

namespace {

// Runs on a thread of its own while the run goes on. FALSE hands the event
// on to the system's handler, which ends the process as it would have.
BOOL WINAPI OnConsoleEvent(DWORD) {
  RemoveUnfinished();
  return FALSE;
}

}  // namespace

// Windows has no SIGPIPE: a write to a closed pipe fails by itself.
void HandleEndingSignals() { ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

}  // namespace kestrane
