// SPDX-License-Identifier: MIT
#pragma once

// What ends kestrane-convert from outside: the signals SIGTERM, SIGINT and
// SIGHUP on POSIX, the console's events (Ctrl+C, Ctrl+Break, its window
// closed, logoff, shutdown) on Windows. Each first removes the new file of
// an output not yet in its place, then ends the program as it would have
// ended. A reader of standard output that closes its end does not kill the
// program (SIGPIPE is ignored): the write fails, and the run ends with its
// own status.

namespace kestrane {

// Called once, before the run.
void HandleEndingSignals();

}  // namespace kestrane
