// SPDX-License-Identifier: MIT
#include "Signals.h"

#include <signal.h>

#include "UnfinishedFile.h"

namespace kestrane {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Async-signal-safe: one atomic step and unlink, then the signal again, with
// its default action, so that the program ends as killed by it and its
// parent sees which signal it was. The signal is blocked while its handler
// runs: it is delivered again once the handler returns.
void OnEndingSignal(int signal) {
  RemoveUnfinished();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void HandleEndingSignals() {
  ::signal(SIGPIPE, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  // A second ending signal waits until the first has removed the file.
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : kEndingSignals) {
    // A signal the program was started to ignore (nohup, a shell's
    // background job) stays ignored.
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace kestrane
