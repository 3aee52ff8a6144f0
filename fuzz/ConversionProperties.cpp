#include "ConversionProperties.h"

#include <vector>

#include "AdifBlocks.h"
#include "Conversion.h"
#include "ConversionOptions.h"
#include "Errors.h"
#include "FuzzCheck.h"
#include "Warnings.h"

namespace kestrane::fuzz {

namespace {

constexpr std::string_view kFileSeparator = "\n#next-file#\n";
constexpr std::size_t kMaxFiles = 8;

struct TOutcome {
  enum TKind { kDone, kInvalidFile, kConvertError } Kind = kDone;
  std::string Message;
  std::string Output;
};

TOutcome Convert(const std::vector<std::string>& inputs, const std::string& output,
                 TFileStore& store, const TConversionOptions* options = nullptr) {
  TOutcome outcome;
  int reports = 0;
  const auto report = [&](std::string_view message) {
    ++reports;
    outcome.Message = message;
  };
  try {
    if (options != nullptr)
      RunConversion(inputs, output, *options, report);
    else
      RunConversion(inputs, output, report);
  } catch (const TSilentStop&) {
    outcome.Kind = TOutcome::kInvalidFile;
    Check(reports == 1, "silent stop after " + std::to_string(reports) + " reports");
  } catch (const TConvertError& error) {
    outcome.Kind = TOutcome::kConvertError;
    outcome.Message = error.what();
  } catch (const TIoError& error) {
    Fail(std::string("I/O error on files that are all there: ") + error.what());
  } catch (const TRunError& error) {
    Fail(std::string("run refused: ") + error.what());
  }
  if (outcome.Kind != TOutcome::kInvalidFile)
    Check(reports == 0, "a report without a silent stop");
  outcome.Output = store.Bytes(output);
  return outcome;
}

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

// The ADIF 1.00 blocks of text, each from its comment line to its last
// "<eor>" line. A block's second and third lines are fixed, and no value
// holds a CR, so they mark where each block begins.
std::vector<std::string_view> SplitAdifBlocks(std::string_view text) {
  constexpr std::string_view kHeadTail = "\r\n<adif_ver:4>1.00\r\n<eoh>\r\n";
  std::vector<std::size_t> starts;
  for (std::size_t at = text.find(kHeadTail); at != std::string_view::npos;
       at = text.find(kHeadTail, at + 1)) {
    const std::size_t lineEnd = at == 0 ? std::string_view::npos : text.rfind("\r\n", at - 1);
    starts.push_back(lineEnd == std::string_view::npos ? 0 : lineEnd + 2);
  }
  std::vector<std::string_view> blocks;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : text.size();
    blocks.push_back(text.substr(starts[k], end - starts[k]));
  }
  return blocks;
}

// "Error: file PATH is not an vaild edi file (lineN must be 'KEY')".
void CheckInvalidFileReport(std::string_view report, std::string_view path) {
  const std::string head = "Error: file " + std::string(path) + " is not an vaild edi file (line";
  Check(report.starts_with(head), "the report names the wrong file: " + std::string(report));
  std::string_view rest = report.substr(head.size());
  const std::size_t digits = rest.find_first_not_of("0123456789");
  Check(digits != 0 && digits != std::string_view::npos && rest[0] != '0',
        "bad line number in report: " + std::string(report));
  rest.remove_prefix(digits);
  Check(rest.starts_with(" must be '") && rest.ends_with("')"),
        "bad report: " + std::string(report));
}

}  // namespace

void CheckConversion(std::string_view data, TFileStore& store) {
  const int openFiles = store.OpenFileMark();
  const std::vector<std::string_view> files = SplitFiles(data);
  std::vector<std::string> inputs;
  for (std::size_t k = 0; k < files.size(); ++k) {
    inputs.push_back(store.Put("log" + std::to_string(k) + ".edi", files[k]));
  }
  const std::string output = store.PathOf("out.adi");

  const std::size_t readLimit = data.size() % 3 == 0 ? 0 : 1 + data.size() % 61;
  store.LimitReads(readLimit);
  const TOutcome outcome = Convert(inputs, output, store);
  store.LimitReads(0);

  Check(store.OpenFileMark() == openFiles, "a file was left open");
  for (std::size_t k = 0; k < files.size(); ++k)
    Check(store.Bytes(inputs[k]) == files[k], "input " + std::to_string(k) + " changed");

  const std::size_t blocks = CountAdifBlocks(outcome.Output);
  switch (outcome.Kind) {
    case TOutcome::kDone:
      Check(blocks == files.size(), "a run that ended normally missed blocks");
      break;
    case TOutcome::kInvalidFile: {
      Check(blocks < files.size(), "a block for an invalid file");
      CheckInvalidFileReport(outcome.Message, inputs[blocks]);
      break;
    }
    case TOutcome::kConvertError: {
      Check(blocks < files.size(), "a block for a file that failed");
      // The message is a C string: a NUL byte in the rejected text ends it.
      Check(outcome.Message.starts_with("'") &&
                (outcome.Message.ends_with("' is not a valid integer value") ||
                 data.find('\0') != std::string_view::npos),
            "bad conversion error: " + outcome.Message);
      break;
    }
  }

  TConversionOptions adif3;
  adif3.Adif3 = true;
  adif3.Created = {};
  const TOutcome asAdif3 = Convert(inputs, output, store, &adif3);
  Check(asAdif3.Kind == outcome.Kind && asAdif3.Message == outcome.Message,
        "the ADIF 3 run ends another way");
  CheckAdif3File(asAdif3.Output, CountRecords(outcome.Output));

  // Lenient reading of the same files, its reads cut alike, stops on nothing
  // but an invalid file, and converts every file that the default reader
  // converts unless it holds more QSO lines than the record. A file it reads
  // without a warning gives the default reader's block.
  TConversionOptions lenient;
  lenient.Lenient = true;
  std::vector<bool> warned(files.size());
  lenient.Warnings = [&](const TWarning& warning) {
    for (std::size_t k = 0; k < files.size(); ++k)
      if (warning.Path == inputs[k]) warned[k] = true;
  };
  store.LimitReads(readLimit);
  const TOutcome leniently = Convert(inputs, output, store, &lenient);
  store.LimitReads(0);
  Check(store.OpenFileMark() == openFiles, "lenient reading left a file open");
  Check(leniently.Kind != TOutcome::kConvertError,
        "lenient reading stopped on a number: " + leniently.Message);
  const std::size_t lenientBlocks = CountAdifBlocks(leniently.Output);
  if (leniently.Kind == TOutcome::kInvalidFile)
    CheckInvalidFileReport(leniently.Message, inputs[lenientBlocks]);
  if (leniently.Kind != TOutcome::kDone && lenientBlocks < blocks)
    Check(leniently.Message.ends_with("with N at most 9999')"),
          "lenient reading refused a file the default reader read: " + leniently.Message);
  const auto defaultBlocks = SplitAdifBlocks(outcome.Output);
  const auto lenientSplit = SplitAdifBlocks(leniently.Output);
  Check(defaultBlocks.size() == blocks && lenientSplit.size() == lenientBlocks,
        "blocks split wrongly");
  for (std::size_t k = 0; k < blocks && k < lenientBlocks; ++k)
    Check(warned[k] || lenientSplit[k] == defaultBlocks[k],
          "lenient reading changed file " + std::to_string(k) + " without a warning");

  // Each block is the one its file gives alone, read in one piece: nothing
  // of an earlier file or of how the reads were cut shows in it. The file
  // that stopped the run stops it alone too, with the same error.
  if (files.size() == 1 && readLimit == 0) return;
  std::string alone;
  const std::size_t converted = outcome.Kind == TOutcome::kDone ? blocks : blocks + 1;
  for (std::size_t k = 0; k < converted; ++k) {
    const TOutcome single = Convert({inputs[k]}, output, store);
    if (k < blocks) {
      Check(single.Kind == TOutcome::kDone, "file " + std::to_string(k) + " fails alone");
      alone += single.Output;
    } else {
      Check(single.Kind == outcome.Kind && single.Message == outcome.Message,
            "the failing file fails differently alone");
    }
  }
  Check(outcome.Output == alone, "blocks differ from those of the files alone");
}

}  // namespace kestrane::fuzz
