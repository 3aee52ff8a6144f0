// SPDX-License-Identifier: MIT
#include "EdiModeCode.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "AsciiText.h"

namespace kestrane {

namespace {

struct TModeCode {
  std::string_view Mode;
  int Code;
};

constexpr int kMachineGenerated = 7;

// Modes and submodes that have a code of their own.
constexpr std::array<TModeCode, 9> kCodes{{
    {"SSB", 1}, {"USB", 1}, {"LSB", 1}, {"CW", 2}, {"PCW", 2},
    {"AM", 5},  {"FM", 6},  {"SSTV", 8}, {"ATV", 9},
}};

// ADIF's modes and submodes that a machine sends and reads, with the names
// that programs still write for them ("FT4", "Q65" and "FST4" as modes, and
// the import-only modes).
constexpr std::string_view kMachineModes[]{
    // Modes of the enumeration.
    "ARDOP", "CHIP", "CLO", "CONTESTI", "DOMINO", "DYNAMIC", "FSK", "FSK441", "FT8", "HELL",
    "ISCAT", "JT4", "JT44", "JT65", "JT9", "MFSK", "MSK144", "MT63", "MTONE", "OLIVIA", "OPERA",
    "PAC", "PAX", "PKT", "PSK", "PSK2K", "Q15", "QRA64", "ROS", "RTTY", "RTTYM", "T10", "THOR",
    "THRB", "TOR", "V4", "VOI", "WINMOR", "WSPR",
    // Submodes written as modes, and submodes.
    "FT4", "FT2", "FST4", "FST4W", "Q65", "JS8", "JT6M", "JTMS", "ISCAT-A", "ISCAT-B", "JT9-1",
    "JT9-2", "JT9-5", "JT9-10", "JT9-30", "JT9A", "JT9B", "JT9C", "JT9D", "JT9E", "JT9F", "JT9G",
    "JT9H", "JT65A", "JT65B", "JT65B2", "JT65C", "JT65C2", "JT4A", "JT4B", "JT4C", "JT4D", "JT4E",
    "JT4F", "JT4G", "MFSK4", "MFSK8", "MFSK11", "MFSK16", "MFSK22", "MFSK31", "MFSK32", "MFSK64",
    "MFSK128", "PSK31", "PSK63", "PSK63F", "PSK125", "PSK250", "PSK500", "PSK1000", "QPSK31",
    "QPSK63", "QPSK125", "QPSK250", "QPSK500", "BPSK31", "BPSK63", "BPSK125", "PSK10", "PSKAM10",
    "PSKAM31", "PSKAM50", "PSKFEC31", "PSKHELL", "PACKET", "VARA HF", "VARA FM 1200",
    "VARA FM 9600", "ASCI", "AMTORFEC", "GTOR", "CHIP64", "CHIP128", "CONTESTIA", "DOMINOF",
    "FMHELL", "FSK31", "HELL80", "HFSK", "PAC2", "PAC3", "PAX2", "THRBX"};

std::optional<int> CodeOf(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const std::string capitals = AsciiCapitals(name);
  for (const TModeCode& code : kCodes)
    if (code.Mode == capitals) return code.Code;
  if (std::find(std::begin(kMachineModes), std::end(kMachineModes), capitals) !=
      std::end(kMachineModes))
    return kMachineGenerated;
  return std::nullopt;
}

}  // namespace

std::optional<int> EdiModeCode(std::string_view mode, std::string_view submode) {
  // The mode decides; a submode only where the mode is none that we know,
  // as programs that write "MODE" empty or wrong still name the submode.
  if (const std::optional<int> code = CodeOf(TrimBlanks(mode))) return code;
  return CodeOf(TrimBlanks(submode));
}

}  // namespace kestrane
