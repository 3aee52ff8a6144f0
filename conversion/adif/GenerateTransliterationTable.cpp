// Writes TransliterationTable.cpp, the table made from ICU, to the file
// named by its argument: `make transliteration-table`.

#include <unicode/uchar.h>
#include <unicode/uvernum.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <iostream>
#include <string>

#include "IcuTransliterationTable.h"

namespace kestrane {
namespace {

// A C++ string literal; '?' escaped, lest two of them start a trigraph.
std::string Literal(const std::string& text) {
  std::string literal = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '?') literal += '\\';
    literal += c;
  }
  return literal + '"';
}

std::string Hex(char32_t c) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(c));
  return hex;
}

std::string Name(char32_t c) {
  char name[256];
  UErrorCode status = U_ZERO_ERROR;
  u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
  return U_SUCCESS(status) && name[0] ? name : "(unnamed)";
}

std::string Flag(bool flag) { return flag ? "true" : "false"; }

void WriteContexts(std::ostream& out, const char* name,
                   std::span<const TTransliterationContext> contexts) {
  out << "constexpr TTransliterationContext " << name << "[] = {\n";
  for (const TTransliterationContext& context : contexts)
    out << "    {" << Hex(context.CodePoint) << ", " << context.NeighbourClass << ", "
        << Literal(context.Ascii) << "},\n";
  out << "};\n\n";
}

void WriteTable(std::ostream& out) {
  const TIcuTransliterationTable made;
  const TTransliterationTable& table = made.Table();
  const std::vector<std::u32string> differences = DifferencesFromIcu(table);
  if (!differences.empty())
    throw std::runtime_error("the table differs from ICU on " +
                             std::to_string(differences.size()) + " texts, the first " +
                             EncodeUtf8(differences.front()));
  out << "// SPDX-License-Identifier: MIT\n"
         "// Made by GenerateTransliterationTable from ICU " U_ICU_VERSION
         "'s \"Any-Latin; Latin-ASCII\";\n"
         "// do not edit: `make transliteration-table` makes it again. It covers\n"
         "// ASCII and these blocks:\n";
  for (const TCodeBlock& block : TransliterationBlocks())
    out << "//   " << Hex(block.First) << "-" << Hex(block.Last) << " " << block.Name
        << (block.Paired ? "" : ", its pairs not held against ICU") << "\n";
  out << "// " << table.Singles.size() << " characters, " << table.Before.size() << " + "
      << table.After.size() << " contexts, " << table.Pairs.size() << " pairs.\n\n"
      << "#include \"TransliterationTable.h\"\n\n"
      << "namespace kestrane {\n\nnamespace {\n\n"
      << "// Code point, ASCII, carries marks, dropped mark, class as next, class as\n"
      << "// previous.\n"
      << "constexpr TTransliterationSingle kSingles[] = {\n";
  for (const TTransliterationSingle& single : table.Singles)
    out << "    {" << Hex(single.CodePoint) << ", " << Literal(single.Ascii) << ", "
        << Flag(single.CarriesMarks) << ", " << Flag(single.DroppedMark) << ", "
        << single.ClassAsNext << ", " << single.ClassAsPrevious << "},  // "
        << Name(single.CodePoint) << "\n";
  out << "};\n\n// Code point, the next character's class, ASCII.\n";
  WriteContexts(out, "kBefore", table.Before);
  out << "// Code point, the previous character's class, ASCII.\n";
  WriteContexts(out, "kAfter", table.After);
  out << "// First, second, ASCII.\n"
      << "constexpr TTransliterationPair kPairs[] = {\n";
  for (const TTransliterationPair& pair : table.Pairs)
    out << "    {" << Hex(pair.First) << ", " << Hex(pair.Second) << ", " << Literal(pair.Ascii)
        << "},\n";
  out << "};\n\n}  // namespace\n\n"
      << "const TTransliterationTable& CompiledTransliterationTable() {\n"
      << "  static constexpr TTransliterationTable kTable{kSingles, kBefore, kAfter, kPairs};\n"
      << "  return kTable;\n}\n\n}  // namespace kestrane\n";
}

}  // namespace
}  // namespace kestrane

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: " << argv[0] << " OUTPUT.cpp\n";
    return 2;
  }
  try {
    std::ofstream out(argv[1], std::ios::binary);
    kestrane::WriteTable(out);
    out.close();
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << "\n";
    return 1;
  }
}
