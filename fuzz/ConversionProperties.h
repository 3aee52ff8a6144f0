// SPDX-License-Identifier: MIT
#pragma once

// What must hold for any conversion run, whatever bytes its inputs hold. The
// fuzz targets differ only in where the files live: on disk, or in memory.

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrane::fuzz {

class TFileStore {
 public:
  virtual ~TFileStore() = default;
  // Writes a file of the given name; returns its path.
  virtual std::string Put(const std::string& name, std::string_view bytes) = 0;
  virtual std::string Bytes(const std::string& path) = 0;
  // The path a file of this name would have.
  virtual std::string PathOf(const std::string& name) = 0;
  virtual void Remove(const std::string& path) = 0;
  // How many files the store holds.
  virtual std::size_t FileCount() = 0;
  // Reads of the run return at most this many bytes (0: no limit).
  virtual void LimitReads(std::size_t bytes) = 0;
  // A number that changes when a run leaves a file open.
  virtual int OpenFileMark() = 0;
};

// Runs the converter in the mode that data's first byte chooses over the EDI
// files that the rest of data holds (up to eight, cut at "\n#next-file#\n"),
// and checks the run against the runs it must agree with:
// - every run ends normally or with a designed error, leaves whole output
//   of the files before the stop and nothing else, no file of its own but
//   the output, and the inputs and the open files as they were;
// - a run over several files, its reads cut short, gives for each file the
//   output and warnings that file gives alone, read whole;
// - --lenient refuses no file the default reader converts and gives its
//   block for a file it reads without a warning;
// - --adif3 ends as the ADIF 1.00 run of the same reader and writes a
//   well-formed ADIF 3.1.4 file of the same QSOs;
// - --check, with --lenient or without, says a file converts exactly when it
//   converts alone, with its QSOs and warnings, and names what stops it.
// - every diagnostic's text is free of control bytes and does not grow with
//   the input, and every line a front end words it in is one visible line.
void CheckConversion(std::string_view data, TFileStore& store);

}  // namespace kestrane::fuzz
