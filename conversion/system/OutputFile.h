// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "File.h"
#include "TextWriter.h"

namespace kestrane {

// The output of a run, which ends whole or untouched. Its text goes to a
// new file of a name of its own in the output's folder, which takes the
// output's place in one step when the run ends: a reader, a second run, a
// signal, a crash or a power cut finds the old output or the new one, and at
// most that file beside it, never a part. The writer marks the end of each
// part that is whole (the header, each log's block); when the run stops on
// an error, the file is cut back to the last whole part on the disk and put
// in the output's place all the same, unless it holds no log: then an
// output that was there stays as it was, and only where there was none does
// the file of the header alone (or of nothing) take its place.
//
// What no other file can replace is written where it is, as before: a
// device, a pipe or standard output (the text goes out as it comes), an
// existing file in a folder that takes no new file, or one that another
// program on Windows holds against its replacement (written from its start,
// cut to its end when the run ends, and cut back to its last whole part
// when it stops, if it changed at all). On Windows, an output that another
// program opens while the run goes on, and keeps open, gets the new file's
// bytes copied into it (MoveIntoPlace).
class TOutputFile {
 public:
  // The output at path, which is looked at before anything is written:
  // throws TIoError, naming path, where an output could not be created, or
  // an existing one not written.
  TOutputFile(const std::string& path, std::span<char> buffer);
  // A file already open for writing, standard output for one.
  TOutputFile(TFile file, std::span<char> buffer);
  // A run that stops: what is whole is kept, as above.
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  TTextWriter& Text() { return writer_; }

  // What has been given to Text() so far is whole.
  void MarkWhole();

  // Writes out the rest, and puts the file in the output's place once its
  // bytes are on the disk. Throws the first failure; the output then stays
  // as it was.
  void Finish();

 private:
  // Where the text goes: the new file and the place it is to take, or a
  // file written where it is (then Temporary is empty).
  struct TPlace {
    TFile File;
    std::string Temporary;
    std::string Target;
    bool Existed = false;
    bool FromItsStart = false;  // written in place from its first byte on
  };
  static TPlace Place(const std::string& path);
  TOutputFile(TPlace place, const std::string& shown, std::span<char> buffer);

  // How many whole parts reached the file.
  std::size_t WholeParts() const;
  // Cuts the new file back to size, makes it last and moves it to the
  // output's place, replacing what is there when replace; when anything
  // fails, removes it and throws.
  void PutInPlace(std::uint64_t size, bool replace);
  // Closes the new file, ignoring a failure, and removes it.
  void Drop() noexcept;
  // The stop of a file written where it is.
  void StopInPlace() noexcept;

  std::string shown_;      // the output's path as the run was given it
  std::string temporary_;  // the new file; empty when written in place
  std::string target_;     // the file it replaces: where the path's links lead
  bool existed_ = false;   // an output was there when the run began
  // A file on a disk written in place from its start: cut to what the run
  // leaves.
  bool cutBack_ = false;
  bool done_ = false;      // finished, put in place or dropped
  std::vector<std::uint64_t> whole_;  // the end of each whole part, in order
  TTextWriter writer_;
};

}  // namespace kestrane
