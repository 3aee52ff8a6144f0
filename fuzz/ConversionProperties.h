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
  // Reads of the run return at most this many bytes (0: no limit).
  virtual void LimitReads(std::size_t bytes) = 0;
  // A number that changes when a run leaves a file open.
  virtual int OpenFileMark() = 0;
};

// Cuts data into up to eight EDI files and runs every mode of the converter
// over them, checking each run and the modes against each other:
// - every run ends normally or with a designed error, leaves whole output
//   of the files before the stop and nothing else, leaves the inputs and
//   the open files as they were;
// - the desktop program's run, its reads cut short, gives for each file the
//   block that file gives alone, read whole;
// - the ADIF 3 run ends as the ADIF 1.00 run and writes a well-formed file
//   of the same QSOs;
// - --check says a file converts exactly when it converts alone, with its
//   QSOs, and names the error that stops it.
void CheckConversion(std::string_view data, TFileStore& store);

}  // namespace kestrane::fuzz
