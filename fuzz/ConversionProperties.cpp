// SPDX-License-Identifier: MIT
#include "ConversionProperties.h"

#include <algorithm>
#include <vector>

#include "Adif3File.h"
#include "AdifBlocks.h"
#include "Conversion.h"
#include "ConversionOptions.h"
#include "Errors.h"
#include "FileCheck.h"
#include "FuzzCheck.h"
#include "MessageLines.h"

namespace kestrane::fuzz {

namespace {

constexpr std::string_view kFileSeparator = "\n#next-file#\n";
constexpr std::size_t kMaxFiles = 8;

// How a run ended.
struct TOutcome {
  enum TKind { kDone, kInvalidFile, kConvertError } Kind = kDone;
  // The invalid-file report, or the conversion error's message.
  std::string Message;
  // The file and line of a conversion error.
  std::string StopPath;
  int Line = 0;
  std::string Output;
  // Every warning, in the order reported.
  std::vector<TDiagnostic> Warnings;
};

// The most characters a diagnostic's text may have: a few words and at most
// two quoted values, each at most 80 characters of four each, and their
// lengths. A message does not grow with what it quotes.
constexpr std::size_t kLongestText = 1024;

bool HasControlByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 32 || c == 127;
  });
}

// Every diagnostic, whatever the log holds, has a text without control
// bytes that does not grow with its input, and each line it is worded in
// is one visible line.
void CheckMessage(const TDiagnostic& diagnostic) {
  Check(!HasControlByte(diagnostic.Text), "a diagnostic's text holds a control byte",
        diagnostic.Text);
  Check(diagnostic.Text.size() <= kLongestText, "a diagnostic's text grows with its input",
        diagnostic.Text.substr(0, 200));
  const std::string lines[] = {WarningLine(diagnostic, 3), CheckErrorLine(diagnostic),
                               StopLine(diagnostic), InvalidFileReport(diagnostic)};
  for (const std::string& line : lines)
    Check(!HasControlByte(line), "a message is not one visible line", line);
}

// Keeps what a run reports: its warnings, and its invalid-file reports.
class TOutcomeSink final : public TDiagnosticSink {
 public:
  explicit TOutcomeSink(TOutcome& outcome) : outcome_(outcome) {}
  void Report(const TDiagnostic& diagnostic) override {
    CheckMessage(diagnostic);
    if (diagnostic.Severity == TSeverity::kWarning) {
      outcome_.Warnings.push_back(diagnostic);
      return;
    }
    Check(diagnostic.Kind == kLayoutKind, "a run reports an error that is no invalid file",
          diagnostic.Text);
    ++Reports;
    outcome_.Message = InvalidFileReport(diagnostic);
  }
  int Reports = 0;

 private:
  TOutcome& outcome_;
};

// The files of one fuzz input and what every run over them must leave as
// it was.
struct TInput {
  TFileStore& Store;
  std::vector<std::string_view> Files;
  std::vector<std::string> Paths;
  std::string Output;
  int OpenFiles = 0;
  // Reads of the runs that cut them return at most this many bytes.
  std::size_t ReadLimit = 0;
};

std::vector<std::string_view> SplitFiles(std::string_view data) {
  std::vector<std::string_view> files;
  for (;;) {
    const std::size_t separator = data.find(kFileSeparator);
    if (separator == std::string_view::npos || files.size() + 1 == kMaxFiles) {
      files.push_back(data);
      return files;
    }
    files.push_back(data.substr(0, separator));
    data.remove_prefix(separator + kFileSeparator.size());
  }
}

// Calls run(sink), one of the converter's entries, and records how it
// ended. Anything but a designed end fails.
template <class TRun>
TOutcome Ended(const TInput& input, bool cut, TRun run) {
  TOutcome outcome;
  TOutcomeSink sink(outcome);
  // No output before the run: one that stops at its first log leaves an
  // empty one (the ADIF 3 header alone) rather than what was there.
  input.Store.Remove(input.Output);
  const std::size_t files = input.Store.FileCount();
  input.Store.LimitReads(cut ? input.ReadLimit : 0);
  try {
    run(sink);
  } catch (const TSilentStop& stop) {
    outcome.Kind = TOutcome::kInvalidFile;
    Check(InvalidFileReport(stop.Diagnostic()) == outcome.Message,
          "the silent stop carries another diagnostic than its report", outcome.Message);
  } catch (const TConvertError& error) {
    CheckMessage(error.Diagnostic());
    outcome.Kind = TOutcome::kConvertError;
    outcome.Message = error.Diagnostic().Text;
    outcome.StopPath = error.Diagnostic().Path;
    outcome.Line = error.Diagnostic().Line;
    Check(outcome.Line > 0, "a conversion error without its line");
  } catch (const TIoError& error) {
    Fail("an I/O error on files that are all there", error.what());
  } catch (const TRunError& error) {
    Fail("a run refused", error.what());
  }
  input.Store.LimitReads(0);
  Check(sink.Reports == (outcome.Kind == TOutcome::kInvalidFile ? 1 : 0),
        "an invalid file without its one report, or a report without a stop");
  Check(input.Store.OpenFileMark() == input.OpenFiles, "a file was left open");
  Check(input.Store.FileCount() == files + 1, "a run left no output, or a file of its own");
  outcome.Output = input.Store.Bytes(input.Output);
  return outcome;
}

// The desktop program's run over every file.
TOutcome RunDesign(const TInput& input, bool cut) {
  return Ended(input, cut, [&](TDiagnosticSink& sink) {
    RunConversion(input.Paths, input.Output, sink);
  });
}

// What kestrane-convert's options ask of a run.
struct TOptions {
  bool Lenient = false;
  bool Adif3 = false;
};

// kestrane-convert's run over paths with its options.
TOutcome RunWithOptions(const TInput& input, const std::vector<std::string>& paths,
                        TOptions asked, bool cut) {
  return Ended(input, cut, [&](TDiagnosticSink& sink) {
    TConversionOptions options;
    options.Lenient = asked.Lenient;
    options.Adif3 = asked.Adif3;
    options.Created = {};
    RunConversion(paths, input.Output, options, sink);
  });
}

// The line and key that a report "Error: file PATH is not an vaild edi file
// (lineN must be 'KEY')" names, after checking that it names path.
struct TReportedLine {
  int Line = 0;
  std::string_view Key;
};

TReportedLine ReadInvalidFileReport(std::string_view report, std::string_view path) {
  constexpr std::string_view kHead = "Error: file ";
  constexpr std::string_view kMiddle = " is not an vaild edi file (line";
  Check(report.starts_with(kHead) && report.substr(kHead.size()).starts_with(path) &&
            report.substr(kHead.size() + path.size()).starts_with(kMiddle),
        "the report names the wrong file", report);
  std::string_view rest = report.substr(kHead.size() + path.size() + kMiddle.size());
  const std::size_t digits = rest.find_first_not_of("0123456789");
  Check(digits != 0 && digits != std::string_view::npos && digits < 10 && rest[0] != '0',
        "bad line number in report", report);
  TReportedLine reported;
  for (std::size_t k = 0; k < digits; ++k) reported.Line = reported.Line * 10 + (rest[k] - '0');
  rest.remove_prefix(digits);
  Check(rest.starts_with(" must be '") && rest.ends_with("')"), "bad report", report);
  reported.Key = rest.substr(10, rest.size() - 12);
  return reported;
}

// What a lenient reading's invalid-file report may say a line must be: the
// first line of a log, a count line, or a count line of at most 9999 QSOs.
constexpr std::string_view kFirstLineKey = "[REG1TEST;1]";
constexpr std::string_view kCountKey = "[QSORecords;N]";
constexpr std::string_view kTooManyKey = "[QSORecords;N] with N at most 9999";

// Checks that a run over paths, whose output holds whole output of the
// first written files, ended as designed; a lenient reading stops only at an
// invalid file.
void CheckEnd(const TOutcome& outcome, std::size_t written, const std::vector<std::string>& paths,
              bool lenient) {
  if (outcome.Kind == TOutcome::kDone) {
    Check(written == paths.size(), "a run that ended normally missed files");
    return;
  }
  Check(written < paths.size(), "output for the file that stopped the run");
  const std::string& path = paths[written];
  if (outcome.Kind == TOutcome::kInvalidFile) {
    const std::string_view key = ReadInvalidFileReport(outcome.Message, path).Key;
    Check(!lenient || key == kFirstLineKey || key == kCountKey || key == kTooManyKey,
          "lenient reading refuses a file for something else", outcome.Message);
    return;
  }
  Check(!lenient, "lenient reading stopped on a number", outcome.Message);
  Check(outcome.Message.starts_with("'") &&
            outcome.Message.ends_with("' is not a valid integer value"),
        "bad conversion error", outcome.Message);
  Check(outcome.StopPath == path, "the conversion error names another file", outcome.StopPath);
}

// The files a run over every file read, up to the one that stopped it.
std::size_t FilesRead(const TOutcome& outcome, std::size_t written) {
  return written + (outcome.Kind == TOutcome::kDone ? 0 : 1);
}

// The warnings of the file at path, in the order given.
std::vector<TDiagnostic> WarningsOf(const std::vector<TDiagnostic>& warnings,
                                    const std::string& path) {
  std::vector<TDiagnostic> own;
  std::copy_if(warnings.begin(), warnings.end(), std::back_inserter(own),
               [&](const TDiagnostic& warning) { return warning.Path == path; });
  return own;
}

bool SameWarning(const TDiagnostic& a, const TDiagnostic& b) {
  return a.Path == b.Path && a.Line == b.Line && a.Severity == b.Severity && a.Kind == b.Kind &&
         a.Text == b.Text;
}

// Checks that a run over every file warned only of the files it read, and
// that first gives, for each file, the first of its warnings.
void CheckWarnings(const TOutcome& outcome, std::size_t read, const TInput& input,
                   const std::vector<TDiagnostic>& first = {}) {
  const auto readEnd = input.Paths.begin() + static_cast<std::ptrdiff_t>(read);
  for (const TDiagnostic& warning : outcome.Warnings)
    Check(std::find(input.Paths.begin(), readEnd, warning.Path) != readEnd && warning.Line >= 0 &&
              !warning.Kind.empty() && !warning.Text.empty(),
          "a warning for a file not read, or without its kind or text", warning.Path);
  for (const std::string& path : input.Paths) {
    const std::vector<TDiagnostic> all = WarningsOf(outcome.Warnings, path);
    const std::vector<TDiagnostic> head = WarningsOf(first, path);
    Check(head.size() <= all.size() &&
              std::equal(head.begin(), head.end(), all.begin(), SameWarning),
          "a run gives another file's warnings", path);
  }
}

// Each file of input alone, read whole, as kestrane-convert converts it.
std::vector<TOutcome> RunAlone(const TInput& input, bool lenient) {
  std::vector<TOutcome> alone;
  for (const std::string& path : input.Paths) {
    alone.push_back(RunWithOptions(input, {path}, {.Lenient = lenient}, false));
    CheckEnd(alone.back(), ReadAdifBlocks(alone.back().Output).size(), {path}, lenient);
    Check(lenient || alone.back().Warnings.empty(), "a warning of the design's reader", path);
  }
  return alone;
}

// A run over every file, its reads cut short so that line ends and Ctrl-Z
// fall on every boundary, gives for each file the block and the warnings
// that file gives alone, read whole: nothing of an earlier file or of how
// the reads were cut shows in them. The file that stopped the run stops it
// alone too, with the same error.
void CheckAgainstAlone(const TInput& input, const TOutcome& run,
                       const std::vector<TAdifBlock>& blocks, bool lenient) {
  // One file read whole is its own run alone.
  if (input.Paths.size() == 1 && input.ReadLimit == 0) return;
  const std::vector<TOutcome> alone = RunAlone(input, lenient);
  for (std::size_t k = 0; k < alone.size() && k <= blocks.size(); ++k) {
    const std::string& path = input.Paths[k];
    if (k < blocks.size()) {
      Check(alone[k].Kind == TOutcome::kDone && alone[k].Output == blocks[k].Text,
            "a block differs from that of its file alone", path);
    } else {
      Check(alone[k].Kind == run.Kind && alone[k].Message == run.Message,
            "the failing file fails differently alone", alone[k].Message);
    }
    const std::vector<TDiagnostic> own = WarningsOf(run.Warnings, path);
    Check(std::equal(own.begin(), own.end(), alone[k].Warnings.begin(), alone[k].Warnings.end(),
                     SameWarning),
          "a file warns otherwise alone", path);
  }
}

// --check of each file, its reads cut, against converting it alone: it says
// the file converts exactly when that conversion reads it through, counts
// its QSOs, gives its warnings and names the error that stops it.
void CheckFileChecks(const TInput& input, bool lenient) {
  const std::vector<TOutcome> alone = RunAlone(input, lenient);
  // One record serves every check, as in kestrane-convert.
  static const TContestLogPtr log = NewContestLog();
  // Keeps a check's warnings and errors apart.
  class TCheckSink final : public TDiagnosticSink {
   public:
    void Report(const TDiagnostic& diagnostic) override {
      CheckMessage(diagnostic);
      (diagnostic.Severity == TSeverity::kWarning ? Warnings : Errors).push_back(diagnostic);
    }
    std::vector<TDiagnostic> Warnings, Errors;
  };
  TConversionOptions options;
  options.Lenient = lenient;
  for (std::size_t k = 0; k < input.Paths.size(); ++k) {
    const std::string& path = input.Paths[k];
    TCheckSink sink;
    input.Store.LimitReads(input.ReadLimit);
    const TFileCheck check = CheckFile(path, *log, options, sink);
    input.Store.LimitReads(0);
    Check(input.Store.OpenFileMark() == input.OpenFiles, "--check left a file open");
    const std::vector<TDiagnostic>& errors = sink.Errors;

    const TOutcome& single = alone[k];
    Check(check.Converts == (single.Kind == TOutcome::kDone),
          "--check and converting the file alone disagree", path);
    Check(std::equal(sink.Warnings.begin(), sink.Warnings.end(), single.Warnings.begin(),
                     single.Warnings.end(), SameWarning),
          "--check warns otherwise than converting the file alone", path);
    if (check.Converts) {
      Check(errors.empty(), "--check reports errors of a file that converts", path);
      Check(static_cast<std::size_t>(check.QsoCount) == CountRecords(ReadAdifBlocks(single.Output)),
            "--check counts other QSOs than converting the file");
      continue;
    }
    Check(check.QsoCount == 0, "--check counts QSOs of a file that does not convert");
    Check(!errors.empty(), "--check reports nothing for a file that does not convert", path);
    for (const TDiagnostic& error : errors)
      Check(error.Path == path && error.Line > 0, "--check names another file or no line",
            error.Path);
    if (single.Kind == TOutcome::kInvalidFile) {
      Check(errors.size() == 1 && InvalidFileReport(errors[0]) == single.Message &&
                errors[0].Text == "not a valid EDI file: this line must be '" +
                                      errors[0].Expected + "'",
            "--check reports an invalid file otherwise", errors[0].Text);
      continue;
    }
    // The first number that stops the conversion, then every other QSO line
    // with one, and the end of the file should it come before the last QSO.
    Check(errors[0].Text == single.Message && errors[0].Line == single.Line &&
              errors[0].Kind == kNumberKind,
          "--check reports another error than converting", errors[0].Text);
    for (std::size_t e = 1; e < errors.size(); ++e) {
      Check(errors[e].Line > errors[e - 1].Line, "--check's errors out of order");
      Check(errors[e].Kind == kNumberKind ||
                (e + 1 == errors.size() && errors[e].Kind == kLayoutKind &&
                 errors[e].Expected == "a QSO line"),
            "--check reports an error that is no bad number", errors[e].Text);
    }
  }
}

// The desktop program's run, its reads cut, against each file alone.
void FuzzDefault(const TInput& input) {
  const TOutcome design = RunDesign(input, true);
  const std::vector<TAdifBlock> blocks = ReadAdifBlocks(design.Output);
  CheckEnd(design, blocks.size(), input.Paths, false);
  CheckAgainstAlone(input, design, blocks, false);
}

// --lenient, its reads cut: it refuses no file that the default reader
// converts; a file it reads without a warning gives the default reader's
// block. Then each file alone.
void FuzzLenient(const TInput& input) {
  const TOutcome design = RunDesign(input, false);
  const std::vector<TAdifBlock> strict = ReadAdifBlocks(design.Output);
  CheckEnd(design, strict.size(), input.Paths, false);
  const TOutcome lenient = RunWithOptions(input, input.Paths, {.Lenient = true}, true);
  const std::vector<TAdifBlock> blocks = ReadAdifBlocks(lenient.Output);
  CheckEnd(lenient, blocks.size(), input.Paths, true);
  CheckWarnings(lenient, FilesRead(lenient, blocks.size()), input);
  Check(blocks.size() >= strict.size(),
        "lenient reading refuses a file that the default reader converts", lenient.Message);
  for (std::size_t k = 0; k < strict.size() && k < blocks.size(); ++k)
    Check(blocks[k].Text == strict[k].Text ||
              !WarningsOf(lenient.Warnings, input.Paths[k]).empty(),
          "lenient reading changed a block without a warning", input.Paths[k]);
  CheckAgainstAlone(input, lenient, blocks, true);
}

// The QSOs of which the ADIF 3 writer said it wrote no record: one warning
// each.
std::size_t RecordsLeftOut(const std::vector<TDiagnostic>& warnings) {
  return static_cast<std::size_t>(
      std::count_if(warnings.begin(), warnings.end(),
                    [](const TDiagnostic& warning) { return warning.Kind == "adif3-record"; }));
}

// --adif3, with --lenient or without, its reads cut, ends as the ADIF 1.00
// run of the same reader over the same files, after records of the same
// QSOs, in a well-formed file; it warns only of the files it read, first as
// the ADIF 1.00 run warns.
void FuzzAdif3(const TInput& input, bool lenient) {
  const TOutcome adif1 = lenient ? RunWithOptions(input, input.Paths, {.Lenient = true}, false)
                                 : RunDesign(input, false);
  const std::vector<TAdifBlock> blocks = ReadAdifBlocks(adif1.Output);
  CheckEnd(adif1, blocks.size(), input.Paths, lenient);
  const TOutcome adif3 =
      RunWithOptions(input, input.Paths, {.Lenient = lenient, .Adif3 = true}, true);
  Check(adif3.Kind == adif1.Kind && adif3.Message == adif1.Message,
        "the ADIF 3 run ends another way", adif3.Message);
  CheckEnd(adif3, blocks.size(), input.Paths, lenient);
  CheckAdif3File(adif3.Output, CountRecords(blocks) - RecordsLeftOut(adif3.Warnings));
  CheckWarnings(adif3, FilesRead(adif1, blocks.size()), input, adif1.Warnings);
}

// The modes, in the order of the byte that chooses them.
constexpr void (*kModes[])(const TInput&) = {
    FuzzDefault,
    FuzzLenient,
    [](const TInput& input) { FuzzAdif3(input, false); },
    [](const TInput& input) { FuzzAdif3(input, true); },
    [](const TInput& input) { CheckFileChecks(input, false); },
    [](const TInput& input) { CheckFileChecks(input, true); },
};

}  // namespace

// The first byte of an input chooses the mode it is converted in: default,
// --lenient, --adif3, both, --check, --check --lenient. Running every mode
// on every input would give each mode the same conversions per second, but
// in executions several times as long. A mode's properties hold it against
// the runs it must agree with (--lenient and ADIF 3 against the ADIF 1.00
// run, --check against converting each file alone), so each execution still
// compares modes. Mutations rarely touch the first byte, so an input keeps
// its mode as the fuzzer builds on it and the corpus of each mode grows on
// its own; fuzz/run.sh puts each seed in every mode.
void CheckConversion(std::string_view data, TFileStore& store) {
  if (data.empty()) return;
  const auto mode = kModes[static_cast<unsigned char>(data[0]) % std::size(kModes)];
  data.remove_prefix(1);
  TInput input{store, SplitFiles(data), {}, store.PathOf("out.adi"), store.OpenFileMark(),
               data.size() % 3 == 0 ? 0 : 1 + data.size() % 61};
  for (std::size_t k = 0; k < input.Files.size(); ++k)
    input.Paths.push_back(store.Put("log" + std::to_string(k) + ".edi", input.Files[k]));
  mode(input);
  for (std::size_t k = 0; k < input.Files.size(); ++k)
    Check(store.Bytes(input.Paths[k]) == input.Files[k], "an input changed", input.Paths[k]);
}

}  // namespace kestrane::fuzz
