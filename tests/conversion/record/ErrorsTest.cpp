// SPDX-License-Identifier: MIT
#include "Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kestrane {
namespace {

// The stop is added when the last byte is greater than '.' (0x2E), so '/' (0x2F) just gets one
// while ')' (0x29) and '.' itself do not. Bytes compare unsigned: 0xE9 as a negative char would
// sort before '.' and get none. An empty message has no last byte and stays empty.
TEST(ErrorBoxTextTest, AppendsFullStopOnlyAfterBytesSortingAfterIt) {
  const struct {
    std::string message, shown;
  } cases[] = {
      {"File access denied", "File access denied."},
      {"I/O error 28", "I/O error 28."},
      {"Question?", "Question?."},
      {"Colon:", "Colon:."},
      {"Done.", "Done."},
      {"Wow!", "Wow!"},
      {"(paren)", "(paren)"},
      {"'quoted'", "'quoted'"},
      {"trailing ", "trailing "},
      {"slash/", "slash/."},
      {"", ""},
      {"high\xE9", "high\xE9."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
    EXPECT_EQ(Sentence(c.message), c.shown) << c.message;
  }
}

// Every error that stops a run is caught as one, and carries its diagnostic:
// an error, of its kind, with the file and line where they are known.
TEST(StopErrorTest, EachStopCarriesItsDiagnostic) {
  // The last case's lambda captures this by reference, so it has to outlive the loop that calls
  // the lambdas.
  TDiagnostic layout;
  layout.Path = "b.edi";
  layout.Line = 10;
  layout.Kind = "layout";
  layout.Text = "not a valid EDI file: this line must be 'PBand='";
  layout.Expected = "PBand=";
  const struct {
    std::function<void()> Throw;
    std::string Path;
    int Line;
    // What is kept apart from Text because a silent stop has an empty what() while its diagnostic
    // still holds the full text.
    std::string Kind, Text, What;
  } cases[] = {
      {[] { throw IoErrorWithCode(2, "a.edi"); }, "a.edi", 0, "io", "File not found",
       "File not found"},
      {[] { throw TConvertError("'x' is not a valid integer value"); }, "", 0, "number",
       "'x' is not a valid integer value", "'x' is not a valid integer value"},
      {[] { throw TConvertError("'x' is not a valid integer value").Located("c.edi", 41); },
       "c.edi", 41, "number", "'x' is not a valid integer value",
       "'x' is not a valid integer value"},
      {[] { throw TRunError("The output file o.adi is also one of the input files"); }, "", 0,
       "output", "The output file o.adi is also one of the input files",
       "The output file o.adi is also one of the input files"},
      // Shown already: the message is empty.
      {[&] { throw TSilentStop(layout); }, "b.edi", 10, "layout", layout.Text, ""},
  };
  for (const auto& c : cases) {
    try {
      c.Throw();
      // Without this a case that throws nothing would pass unnoticed. It does not end the test, so
      // the remaining cases still run; an exception not derived from TStopError leaves the loop
      // and fails the test.
      ADD_FAILURE() << "nothing thrown";
    } catch (const TStopError& stop) {
      const TDiagnostic& diagnostic = stop.Diagnostic();
      EXPECT_EQ(diagnostic.Path, c.Path) << c.Kind;
      EXPECT_EQ(diagnostic.Line, c.Line) << c.Kind;
      EXPECT_EQ(diagnostic.Severity, TSeverity::kError) << c.Kind;
      EXPECT_EQ(diagnostic.Kind, c.Kind);
      EXPECT_EQ(diagnostic.Text, c.Text) << c.Kind;
      EXPECT_EQ(stop.what(), c.What) << c.Kind;
      // Only the layout case sets Expected; the other kinds must leave it empty.
      EXPECT_EQ(diagnostic.Expected, c.Kind == "layout" ? "PBand=" : "") << c.Kind;
    }
  }
}

}  // namespace
}  // namespace kestrane
