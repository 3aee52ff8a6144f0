#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

// Shows the invalid-file report to the user. The desktop program shows a
// modal box, the command-line converter prints it; it returns when the user
// has seen it.
using TInvalidFileReport = std::function<void(std::string_view message)>;

// Converts the EDI files at inputs, in order, into one ADIF file at output,
// which is created or replaced. Returns when every file has been converted
// and the output closed.
//
// Stops at the first failure with TIoError, TConvertError, TRunError (the
// output is one of the inputs; nothing on disk is touched) or TSilentStop
// (an invalid file, already shown through report). The output then keeps the
// blocks of the files converted before; no input file is left open.
void RunConversion(const std::vector<std::string>& inputs,
                   const std::string& output,
                   const TInvalidFileReport& report);

// Creating the output would empty an input that is the same file before it
// is read: throws TRunError when output is one of inputs, before anything on
// disk changes.
void CheckOutputIsNoInput(const std::vector<std::string>& inputs,
                          const std::string& output);

}  // namespace kestrane
