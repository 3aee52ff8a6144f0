// SPDX-License-Identifier: MIT
#pragma once

// The errors of the system that the tests inject or meet, with the code and
// message the user is to be shown for each, on the system the build is for.

#include <string>
#include <vector>

#include "SysCallSpy.h"

namespace kestrane::test {

struct TSystemError {
  int Error;  // as the system reports it: an errno, or a code of GetLastError
  int Code;
  const char* Message;
};

// A step of a run that fails with an error. Opens 1 and 2 are those of the
// output, looked at, and of its new file, 3 on those of the logs; close 1
// is the output's, 2 on the logs', the last the new file's.
struct TStepError {
  TStep Step;
  int Number;  // the step's call, counted from 1
  TSystemError Error;
};

#ifdef _WIN32
// A device that fails, a disk full, a disk full of another kind.
inline constexpr TSystemError kDeviceFailure{ERROR_GEN_FAILURE, 31, "I/O error 31"};
inline constexpr TSystemError kDiskFull{ERROR_DISK_FULL, 112, "I/O error 112"};
inline constexpr TSystemError kOtherDiskFull{ERROR_HANDLE_DISK_FULL, 39, "I/O error 39"};
// A folder opened as a file: Windows denies it.
inline constexpr TSystemError kFolderAsFile{ERROR_ACCESS_DENIED, 5, "File access denied"};
// A device whose every write finds the disk full; none on Windows.
inline const std::string kFullDevice;

inline std::vector<TStepError> StepErrors(int lastClose) {
  return {
      {TStep::Open, 1, {ERROR_WRITE_PROTECT, 19, "I/O error 19"}},
      {TStep::Open, 1, {ERROR_DISK_FULL, 112, "I/O error 112"}},
      {TStep::Open, 2, {ERROR_FILE_NOT_FOUND, 2, "File not found"}},
      {TStep::Open, 2, {ERROR_PATH_NOT_FOUND, 3, "Invalid filename"}},
      {TStep::Open, 2, {ERROR_INVALID_NAME, 123, "I/O error 123"}},
      {TStep::Open, 3, {ERROR_TOO_MANY_OPEN_FILES, 4, "Too many open files"}},
      {TStep::Open, 3, {ERROR_ACCESS_DENIED, 5, "File access denied"}},
      {TStep::Open, 4, {ERROR_SHARING_VIOLATION, 32, "I/O error 32"}},
      {TStep::Open, 4, {ERROR_LOCK_VIOLATION, 33, "I/O error 33"}},
      {TStep::Read, 1, {ERROR_LOCK_VIOLATION, 33, "I/O error 33"}},
      {TStep::Read, 3, {ERROR_ACCESS_DENIED, 5, "File access denied"}},
      {TStep::Write, 1, {ERROR_DISK_FULL, 112, "I/O error 112"}},
      {TStep::Write, 2, {ERROR_HANDLE_DISK_FULL, 39, "I/O error 39"}},
      {TStep::Close, 2, {ERROR_GEN_FAILURE, 31, "I/O error 31"}},
      {TStep::Close, lastClose, {ERROR_DISK_FULL, 112, "I/O error 112"}},
  };
}
#else
inline constexpr TSystemError kDeviceFailure{EIO, 5, "I/O error 5"};
inline constexpr TSystemError kDiskFull{ENOSPC, 28, "I/O error 28"};
inline constexpr TSystemError kOtherDiskFull{EDQUOT, 122, "I/O error 122"};
inline constexpr TSystemError kFolderAsFile{EISDIR, 21, "I/O error 21"};
inline const std::string kFullDevice = "/dev/full";

inline std::vector<TStepError> StepErrors(int lastClose) {
  return {
      {TStep::Open, 1, {EACCES, 5, "File access denied"}},
      {TStep::Open, 1, {EROFS, 5, "File access denied"}},
      {TStep::Open, 1, {ENOSPC, 28, "I/O error 28"}},
      {TStep::Open, 2, {ENOENT, 2, "File not found"}},
      {TStep::Open, 2, {ENOTDIR, 3, "Invalid filename"}},
      {TStep::Open, 3, {EMFILE, 4, "Too many open files"}},
      {TStep::Open, 3, {ENFILE, 4, "Too many open files"}},
      {TStep::Open, 4, {EPERM, 5, "File access denied"}},
      {TStep::Open, 4, {ETXTBSY, 26, "I/O error 26"}},
      {TStep::Read, 1, {EISDIR, 21, "I/O error 21"}},
      {TStep::Read, 3, {EACCES, 5, "File access denied"}},
      {TStep::Write, 1, {ENOSPC, 28, "I/O error 28"}},
      {TStep::Write, 2, {EDQUOT, 122, "I/O error 122"}},
      {TStep::Write, 1, {EFBIG, 27, "I/O error 27"}},
      {TStep::Close, 2, {EIO, 5, "I/O error 5"}},
      {TStep::Close, lastClose, {ENOSPC, 28, "I/O error 28"}},
      {TStep::Close, lastClose, {EDQUOT, 122, "I/O error 122"}},
  };
}
#endif

}  // namespace kestrane::test
