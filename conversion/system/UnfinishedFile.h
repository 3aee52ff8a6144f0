// SPDX-License-Identifier: MIT
#pragma once

// The one file that a run has begun and not yet put in its place, so that
// whatever ends the program (a signal on POSIX, a console event on Windows)
// can remove it first. Twins in PosixFile.cpp and WindowsFile.cpp: each
// keeps the path as its system takes it, prepared beforehand, because a
// signal handler may not allocate or convert.

#include <string>

namespace kestrane {

// From now on, path is the unfinished file.
void KeepUnfinished(const std::string& path);

// The unfinished file is finished, or gone: there is none.
void ForgetUnfinished() noexcept;

// Removes the unfinished file, if there is one, and forgets it. Safe in a
// signal handler and on any thread: it does nothing but one atomic step and
// one system call.
void RemoveUnfinished() noexcept;

}  // namespace kestrane
