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

// Cuts data into up to eight EDI files, converts them, and checks that the
// run ends normally or with a designed error, leaves whole ADIF blocks of the
// files before the stop and nothing else, leaves the inputs and the open
// files as they were, and gives for each file the block it gives alone; and
// that lenient reading of the same files stops on nothing but an invalid
// file and gives, for every file it reads without a warning, the same block.
void CheckConversion(std::string_view data, TFileStore& store);

}  // namespace kestrane::fuzz
