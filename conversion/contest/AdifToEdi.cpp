// SPDX-License-Identifier: MIT
#include "AdifToEdi.h"

#include "AdifReader.h"
#include "AdifToEdiError.h"
#include "EdiWriter.h"
#include "File.h"

namespace kestrane {

namespace {

// Feeds the QSOs of every ADIF input, in input order, to one TContestEntryBuilder, and writes the
// band logs it makes as EDI files or to standard output. ConvertAdifToEdi goes over the logs
// twice: the first pass settles each output path and stops if it is also an input, and only the
// second writes, so such a stop leaves no output behind. Names made for a folder keep ASCII
// letters, digits, '.', '-' and '_', and each other byte becomes '-'.
bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

}  // namespace

std::vector<TContestEntry> MakeContestEntries(const std::vector<std::string>& inputs,
                                              const TEntryOptions& options, TDiagnosticSink& sink) {
  TContestEntryBuilder builder(options, sink);
  TLogbookQso qso;
  for (std::size_t input = 0; input < inputs.size(); ++input) {
    // The input's number goes with each QSO, since the builder merges equal QSOs of different
    // inputs but not those within one input.
    TAdifReader reader(inputs[input], sink);
    while (reader.Read(qso)) builder.Add(qso, inputs[input], static_cast<int>(input));
    reader.Close();
  }
  return builder.Make();
}

std::string EdiLogName(const TContestEntry& entry) {
  std::string name = entry.Header[kStationCallKey] + "_" + entry.Band;
  for (char& c : name)
    if (!IsNameCharacter(c) && c != '_') c = '-';
  return name + ".edi";
}

std::vector<TWrittenEdiLog> ConvertAdifToEdi(const std::vector<std::string>& inputs,
                                             const TEdiOutput& output, const TEntryOptions& options,
                                             TDiagnosticSink& sink) {
  const std::vector<TContestEntry> entries = MakeContestEntries(inputs, options, sink);
  if (entries.size() > 1 && output.Kind != TEdiOutput::TKind::kFolder) {
    std::string bands;
    // Joins the names as a sentence would: three bands give "2m, 70cm and 23cm", two give "2m and
    // 70cm".
    for (std::size_t k = 0; k < entries.size(); ++k)
      bands += (k == 0 ? "" : k + 1 == entries.size() ? " and " : ", ") + entries[k].Band;
    StopAdifToEdi({}, 0, "edi-bands",
                  "the QSOs lie on " + bands +
                      ", and an EDI log holds one band: choose one with --band, or name a "
                      "folder for one log per band");
  }

  std::vector<TWrittenEdiLog> written;
  for (const TContestEntry& entry : entries) {
    TWrittenEdiLog log{entry.Band, {}, entry.Qsos.size()};
    if (output.Kind == TEdiOutput::TKind::kFolder)
      log.Path = InFolder(output.Path, EdiLogName(entry));
    else if (output.Kind == TEdiOutput::TKind::kFile)
      log.Path = output.Path;
    // An empty path stands for standard output and is not compared with the inputs.
    for (const std::string& input : inputs)
      if (!log.Path.empty() && SameFile(log.Path, input))
        StopAdifToEdi(log.Path, 0, "edi-output",
                      "the EDI log would replace the input " + input + "; choose another output");
    written.push_back(std::move(log));
  }

  for (std::size_t k = 0; k < entries.size(); ++k) {
    // The loop above pushed one element per entry, so written[k] belongs to entries[k].
    if (written[k].Path.empty()) {
      TTextWriter out(TFile::StandardOutput());
      WriteEdiFile(out, entries[k]);
      out.Close();
    } else {
      WriteEdiFile(written[k].Path, entries[k]);
    }
  }
  return written;
}

}  // namespace kestrane
