// SPDX-License-Identifier: MIT
// Made by GenerateTransliterationTable from ICU 72.1's "Any-Latin; Latin-ASCII";
// do not edit: `make transliteration-table` makes it again. It covers
// ASCII and these blocks:
//   0x0080-0x00FF Latin-1 Supplement
//   0x0100-0x017F Latin Extended-A
//   0x0180-0x024F Latin Extended-B
//   0x0250-0x02AF IPA Extensions
//   0x02B0-0x02FF Spacing Modifier Letters
//   0x0300-0x036F Combining Diacritical Marks
//   0x0370-0x03FF Greek and Coptic
//   0x0400-0x04FF Cyrillic
//   0x0500-0x052F Cyrillic Supplement
//   0x1E00-0x1EFF Latin Extended Additional
//   0x1F00-0x1FFF Greek Extended, its pairs not held against ICU
//   0x2000-0x206F General Punctuation
//   0x2070-0x209F Superscripts and Subscripts
//   0x20A0-0x20CF Currency Symbols
//   0x2100-0x214F Letterlike Symbols
//   0x2150-0x218F Number Forms
//   0x2C60-0x2C7F Latin Extended-C
//   0xA720-0xA7FF Latin Extended-D
//   0xFB00-0xFB06 Alphabetic Presentation Forms (the Latin ligatures)
// 1851 characters, 352 + 48 contexts, 10 pairs.

#include "TransliterationTable.h"

namespace kestrane {

namespace {

// Code point, ASCII, carries marks, dropped mark, class as next, class as
// previous.
constexpr TTransliterationSingle kSingles[] = {
    {0x0030, "0", true, false, 0, 0},  // DIGIT ZERO
    {0x0031, "1", true, false, 0, 0},  // DIGIT ONE
    {0x0032, "2", true, false, 0, 0},  // DIGIT TWO
    {0x0033, "3", true, false, 0, 0},  // DIGIT THREE
    {0x0034, "4", true, false, 0, 0},  // DIGIT FOUR
    {0x0035, "5", true, false, 0, 0},  // DIGIT FIVE
    {0x0036, "6", true, false, 0, 0},  // DIGIT SIX
    {0x0037, "7", true, false, 0, 0},  // DIGIT SEVEN
    {0x0038, "8", true, false, 0, 0},  // DIGIT EIGHT
    {0x0039, "9", true, false, 0, 0},  // DIGIT NINE
    {0x0041, "A", true, false, 0, 1},  // LATIN CAPITAL LETTER A
    {0x0042, "B", true, false, 0, 0},  // LATIN CAPITAL LETTER B
    {0x0043, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C
    {0x0044, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D
    {0x0045, "E", true, false, 0, 1},  // LATIN CAPITAL LETTER E
    {0x0046, "F", true, false, 0, 0},  // LATIN CAPITAL LETTER F
    {0x0047, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G
    {0x0048, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H
    {0x0049, "I", true, false, 0, 1},  // LATIN CAPITAL LETTER I
    {0x004A, "J", true, false, 0, 0},  // LATIN CAPITAL LETTER J
    {0x004B, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K
    {0x004C, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L
    {0x004D, "M", true, false, 0, 0},  // LATIN CAPITAL LETTER M
    {0x004E, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N
    {0x004F, "O", true, false, 0, 1},  // LATIN CAPITAL LETTER O
    {0x0050, "P", true, false, 0, 0},  // LATIN CAPITAL LETTER P
    {0x0051, "Q", true, false, 0, 0},  // LATIN CAPITAL LETTER Q
    {0x0052, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R
    {0x0053, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S
    {0x0054, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T
    {0x0055, "U", true, false, 0, 1},  // LATIN CAPITAL LETTER U
    {0x0056, "V", true, false, 0, 0},  // LATIN CAPITAL LETTER V
    {0x0057, "W", true, false, 0, 0},  // LATIN CAPITAL LETTER W
    {0x0058, "X", true, false, 0, 0},  // LATIN CAPITAL LETTER X
    {0x0059, "Y", true, false, 0, 1},  // LATIN CAPITAL LETTER Y
    {0x005A, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z
    {0x0061, "a", true, false, 1, 1},  // LATIN SMALL LETTER A
    {0x0062, "b", true, false, 1, 0},  // LATIN SMALL LETTER B
    {0x0063, "c", true, false, 1, 0},  // LATIN SMALL LETTER C
    {0x0064, "d", true, false, 1, 0},  // LATIN SMALL LETTER D
    {0x0065, "e", true, false, 1, 1},  // LATIN SMALL LETTER E
    {0x0066, "f", true, false, 1, 0},  // LATIN SMALL LETTER F
    {0x0067, "g", true, false, 1, 0},  // LATIN SMALL LETTER G
    {0x0068, "h", true, false, 1, 0},  // LATIN SMALL LETTER H
    {0x0069, "i", true, false, 1, 1},  // LATIN SMALL LETTER I
    {0x006A, "j", true, false, 1, 0},  // LATIN SMALL LETTER J
    {0x006B, "k", true, false, 1, 0},  // LATIN SMALL LETTER K
    {0x006C, "l", true, false, 1, 0},  // LATIN SMALL LETTER L
    {0x006D, "m", true, false, 1, 0},  // LATIN SMALL LETTER M
    {0x006E, "n", true, false, 1, 0},  // LATIN SMALL LETTER N
    {0x006F, "o", true, false, 1, 1},  // LATIN SMALL LETTER O
    {0x0070, "p", true, false, 1, 0},  // LATIN SMALL LETTER P
    {0x0071, "q", true, false, 1, 0},  // LATIN SMALL LETTER Q
    {0x0072, "r", true, false, 1, 0},  // LATIN SMALL LETTER R
    {0x0073, "s", true, false, 1, 0},  // LATIN SMALL LETTER S
    {0x0074, "t", true, false, 1, 0},  // LATIN SMALL LETTER T
    {0x0075, "u", true, false, 1, 1},  // LATIN SMALL LETTER U
    {0x0076, "v", true, false, 1, 0},  // LATIN SMALL LETTER V
    {0x0077, "w", true, false, 1, 0},  // LATIN SMALL LETTER W
    {0x0078, "x", true, false, 1, 0},  // LATIN SMALL LETTER X
    {0x0079, "y", true, false, 1, 1},  // LATIN SMALL LETTER Y
    {0x007A, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z
    {0x00A0, " ", false, false, 0, 0},  // NO-BREAK SPACE
    {0x00A1, "!", false, false, 0, 0},  // INVERTED EXCLAMATION MARK
    {0x00A8, "\?", true, false, 0, 0},  // DIAERESIS
    {0x00A9, "(C)", false, false, 0, 0},  // COPYRIGHT SIGN
    {0x00AA, "\?", true, false, 0, 0},  // FEMININE ORDINAL INDICATOR
    {0x00AB, "<<", false, false, 0, 0},  // LEFT-POINTING DOUBLE ANGLE QUOTATION MARK
    {0x00AD, "-", false, false, 0, 0},  // SOFT HYPHEN
    {0x00AE, "(R)", false, false, 0, 0},  // REGISTERED SIGN
    {0x00B1, "+/-", false, false, 0, 0},  // PLUS-MINUS SIGN
    {0x00BA, "\?", true, false, 0, 0},  // MASCULINE ORDINAL INDICATOR
    {0x00BB, ">>", false, false, 0, 0},  // RIGHT-POINTING DOUBLE ANGLE QUOTATION MARK
    {0x00BC, " 1/4", false, false, 0, 0},  // VULGAR FRACTION ONE QUARTER
    {0x00BD, " 1/2", false, false, 0, 0},  // VULGAR FRACTION ONE HALF
    {0x00BE, " 3/4", false, false, 0, 0},  // VULGAR FRACTION THREE QUARTERS
    {0x00C0, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH GRAVE
    {0x00C1, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH ACUTE
    {0x00C2, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX
    {0x00C3, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH TILDE
    {0x00C4, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH DIAERESIS
    {0x00C5, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH RING ABOVE
    {0x00C6, "AE", true, false, 0, 0},  // LATIN CAPITAL LETTER AE
    {0x00C7, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH CEDILLA
    {0x00C8, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH GRAVE
    {0x00C9, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH ACUTE
    {0x00CA, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX
    {0x00CB, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH DIAERESIS
    {0x00CC, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH GRAVE
    {0x00CD, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH ACUTE
    {0x00CE, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH CIRCUMFLEX
    {0x00CF, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH DIAERESIS
    {0x00D0, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER ETH
    {0x00D1, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH TILDE
    {0x00D2, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH GRAVE
    {0x00D3, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH ACUTE
    {0x00D4, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX
    {0x00D5, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH TILDE
    {0x00D6, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH DIAERESIS
    {0x00D7, "*", false, false, 0, 0},  // MULTIPLICATION SIGN
    {0x00D8, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH STROKE
    {0x00D9, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH GRAVE
    {0x00DA, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH ACUTE
    {0x00DB, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH CIRCUMFLEX
    {0x00DC, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH DIAERESIS
    {0x00DD, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH ACUTE
    {0x00DE, "TH", true, false, 0, 0},  // LATIN CAPITAL LETTER THORN
    {0x00DF, "ss", true, false, 1, 0},  // LATIN SMALL LETTER SHARP S
    {0x00E0, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH GRAVE
    {0x00E1, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH ACUTE
    {0x00E2, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH CIRCUMFLEX
    {0x00E3, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH TILDE
    {0x00E4, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH DIAERESIS
    {0x00E5, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH RING ABOVE
    {0x00E6, "ae", true, false, 1, 0},  // LATIN SMALL LETTER AE
    {0x00E7, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH CEDILLA
    {0x00E8, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH GRAVE
    {0x00E9, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH ACUTE
    {0x00EA, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CIRCUMFLEX
    {0x00EB, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH DIAERESIS
    {0x00EC, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH GRAVE
    {0x00ED, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH ACUTE
    {0x00EE, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH CIRCUMFLEX
    {0x00EF, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH DIAERESIS
    {0x00F0, "d", true, false, 1, 0},  // LATIN SMALL LETTER ETH
    {0x00F1, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH TILDE
    {0x00F2, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH GRAVE
    {0x00F3, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH ACUTE
    {0x00F4, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH CIRCUMFLEX
    {0x00F5, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH TILDE
    {0x00F6, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH DIAERESIS
    {0x00F7, "/", false, false, 0, 0},  // DIVISION SIGN
    {0x00F8, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH STROKE
    {0x00F9, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH GRAVE
    {0x00FA, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH ACUTE
    {0x00FB, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH CIRCUMFLEX
    {0x00FC, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH DIAERESIS
    {0x00FD, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH ACUTE
    {0x00FE, "th", true, false, 1, 0},  // LATIN SMALL LETTER THORN
    {0x00FF, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH DIAERESIS
    {0x0100, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH MACRON
    {0x0101, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH MACRON
    {0x0102, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH BREVE
    {0x0103, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH BREVE
    {0x0104, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH OGONEK
    {0x0105, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH OGONEK
    {0x0106, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH ACUTE
    {0x0107, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH ACUTE
    {0x0108, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH CIRCUMFLEX
    {0x0109, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH CIRCUMFLEX
    {0x010A, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH DOT ABOVE
    {0x010B, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH DOT ABOVE
    {0x010C, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH CARON
    {0x010D, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH CARON
    {0x010E, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH CARON
    {0x010F, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH CARON
    {0x0110, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH STROKE
    {0x0111, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH STROKE
    {0x0112, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH MACRON
    {0x0113, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH MACRON
    {0x0114, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH BREVE
    {0x0115, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH BREVE
    {0x0116, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH DOT ABOVE
    {0x0117, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH DOT ABOVE
    {0x0118, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH OGONEK
    {0x0119, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH OGONEK
    {0x011A, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CARON
    {0x011B, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CARON
    {0x011C, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH CIRCUMFLEX
    {0x011D, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH CIRCUMFLEX
    {0x011E, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH BREVE
    {0x011F, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH BREVE
    {0x0120, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH DOT ABOVE
    {0x0121, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH DOT ABOVE
    {0x0122, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH CEDILLA
    {0x0123, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH CEDILLA
    {0x0124, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH CIRCUMFLEX
    {0x0125, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH CIRCUMFLEX
    {0x0126, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH STROKE
    {0x0127, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH STROKE
    {0x0128, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH TILDE
    {0x0129, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH TILDE
    {0x012A, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH MACRON
    {0x012B, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH MACRON
    {0x012C, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH BREVE
    {0x012D, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH BREVE
    {0x012E, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH OGONEK
    {0x012F, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH OGONEK
    {0x0130, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH DOT ABOVE
    {0x0131, "i", true, false, 1, 0},  // LATIN SMALL LETTER DOTLESS I
    {0x0132, "IJ", true, false, 0, 0},  // LATIN CAPITAL LIGATURE IJ
    {0x0133, "ij", true, false, 1, 0},  // LATIN SMALL LIGATURE IJ
    {0x0134, "J", true, false, 0, 0},  // LATIN CAPITAL LETTER J WITH CIRCUMFLEX
    {0x0135, "j", true, false, 1, 0},  // LATIN SMALL LETTER J WITH CIRCUMFLEX
    {0x0136, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH CEDILLA
    {0x0137, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH CEDILLA
    {0x0138, "q", true, false, 1, 0},  // LATIN SMALL LETTER KRA
    {0x0139, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH ACUTE
    {0x013A, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH ACUTE
    {0x013B, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH CEDILLA
    {0x013C, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH CEDILLA
    {0x013D, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH CARON
    {0x013E, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH CARON
    {0x013F, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH MIDDLE DOT
    {0x0140, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH MIDDLE DOT
    {0x0141, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH STROKE
    {0x0142, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH STROKE
    {0x0143, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH ACUTE
    {0x0144, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH ACUTE
    {0x0145, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH CEDILLA
    {0x0146, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH CEDILLA
    {0x0147, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH CARON
    {0x0148, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH CARON
    {0x0149, "'n", true, false, 1, 0},  // LATIN SMALL LETTER N PRECEDED BY APOSTROPHE
    {0x014A, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER ENG
    {0x014B, "n", true, false, 1, 0},  // LATIN SMALL LETTER ENG
    {0x014C, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH MACRON
    {0x014D, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH MACRON
    {0x014E, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH BREVE
    {0x014F, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH BREVE
    {0x0150, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH DOUBLE ACUTE
    {0x0151, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH DOUBLE ACUTE
    {0x0152, "OE", true, false, 0, 0},  // LATIN CAPITAL LIGATURE OE
    {0x0153, "oe", true, false, 1, 0},  // LATIN SMALL LIGATURE OE
    {0x0154, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH ACUTE
    {0x0155, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH ACUTE
    {0x0156, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH CEDILLA
    {0x0157, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH CEDILLA
    {0x0158, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH CARON
    {0x0159, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH CARON
    {0x015A, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH ACUTE
    {0x015B, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH ACUTE
    {0x015C, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH CIRCUMFLEX
    {0x015D, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH CIRCUMFLEX
    {0x015E, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH CEDILLA
    {0x015F, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH CEDILLA
    {0x0160, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH CARON
    {0x0161, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH CARON
    {0x0162, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH CEDILLA
    {0x0163, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH CEDILLA
    {0x0164, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH CARON
    {0x0165, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH CARON
    {0x0166, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH STROKE
    {0x0167, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH STROKE
    {0x0168, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH TILDE
    {0x0169, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH TILDE
    {0x016A, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH MACRON
    {0x016B, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH MACRON
    {0x016C, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH BREVE
    {0x016D, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH BREVE
    {0x016E, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH RING ABOVE
    {0x016F, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH RING ABOVE
    {0x0170, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH DOUBLE ACUTE
    {0x0171, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH DOUBLE ACUTE
    {0x0172, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH OGONEK
    {0x0173, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH OGONEK
    {0x0174, "W", true, false, 0, 0},  // LATIN CAPITAL LETTER W WITH CIRCUMFLEX
    {0x0175, "w", true, false, 1, 0},  // LATIN SMALL LETTER W WITH CIRCUMFLEX
    {0x0176, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH CIRCUMFLEX
    {0x0177, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH CIRCUMFLEX
    {0x0178, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH DIAERESIS
    {0x0179, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH ACUTE
    {0x017A, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH ACUTE
    {0x017B, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH DOT ABOVE
    {0x017C, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH DOT ABOVE
    {0x017D, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH CARON
    {0x017E, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH CARON
    {0x017F, "s", true, false, 1, 0},  // LATIN SMALL LETTER LONG S
    {0x0180, "b", true, false, 1, 0},  // LATIN SMALL LETTER B WITH STROKE
    {0x0181, "B", true, false, 0, 0},  // LATIN CAPITAL LETTER B WITH HOOK
    {0x0182, "B", true, false, 0, 0},  // LATIN CAPITAL LETTER B WITH TOPBAR
    {0x0183, "b", true, false, 1, 0},  // LATIN SMALL LETTER B WITH TOPBAR
    {0x0184, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TONE SIX
    {0x0185, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TONE SIX
    {0x0186, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER OPEN O
    {0x0187, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH HOOK
    {0x0188, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH HOOK
    {0x0189, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER AFRICAN D
    {0x018A, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH HOOK
    {0x018B, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH TOPBAR
    {0x018C, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH TOPBAR
    {0x018D, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED DELTA
    {0x018E, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER REVERSED E
    {0x018F, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER SCHWA
    {0x0190, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER OPEN E
    {0x0191, "F", true, false, 0, 0},  // LATIN CAPITAL LETTER F WITH HOOK
    {0x0192, "f", true, false, 1, 0},  // LATIN SMALL LETTER F WITH HOOK
    {0x0193, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH HOOK
    {0x0194, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER GAMMA
    {0x0195, "hv", true, false, 1, 0},  // LATIN SMALL LETTER HV
    {0x0196, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER IOTA
    {0x0197, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH STROKE
    {0x0198, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH HOOK
    {0x0199, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH HOOK
    {0x019A, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH BAR
    {0x019B, "\?", true, false, 1, 0},  // LATIN SMALL LETTER LAMBDA WITH STROKE
    {0x019C, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TURNED M
    {0x019D, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH LEFT HOOK
    {0x019E, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH LONG RIGHT LEG
    {0x019F, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH MIDDLE TILDE
    {0x01A0, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH HORN
    {0x01A1, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH HORN
    {0x01A2, "OI", true, false, 0, 0},  // LATIN CAPITAL LETTER OI
    {0x01A3, "oi", true, false, 1, 0},  // LATIN SMALL LETTER OI
    {0x01A4, "P", true, false, 0, 0},  // LATIN CAPITAL LETTER P WITH HOOK
    {0x01A5, "p", true, false, 1, 0},  // LATIN SMALL LETTER P WITH HOOK
    {0x01A6, "\?", true, false, 0, 0},  // LATIN LETTER YR
    {0x01A7, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TONE TWO
    {0x01A8, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TONE TWO
    {0x01A9, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER ESH
    {0x01AA, "\?", true, false, 1, 0},  // LATIN LETTER REVERSED ESH LOOP
    {0x01AB, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH PALATAL HOOK
    {0x01AC, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH HOOK
    {0x01AD, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH HOOK
    {0x01AE, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH RETROFLEX HOOK
    {0x01AF, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH HORN
    {0x01B0, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH HORN
    {0x01B1, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER UPSILON
    {0x01B2, "V", true, false, 0, 0},  // LATIN CAPITAL LETTER V WITH HOOK
    {0x01B3, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH HOOK
    {0x01B4, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH HOOK
    {0x01B5, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH STROKE
    {0x01B6, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH STROKE
    {0x01B7, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER EZH
    {0x01B8, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER EZH REVERSED
    {0x01B9, "\?", true, false, 1, 0},  // LATIN SMALL LETTER EZH REVERSED
    {0x01BA, "\?", true, false, 1, 0},  // LATIN SMALL LETTER EZH WITH TAIL
    {0x01BB, "\?", true, false, 0, 0},  // LATIN LETTER TWO WITH STROKE
    {0x01BC, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TONE FIVE
    {0x01BD, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TONE FIVE
    {0x01BE, "\?", true, false, 1, 0},  // LATIN LETTER INVERTED GLOTTAL STOP WITH STROKE
    {0x01BF, "\?", true, false, 1, 0},  // LATIN LETTER WYNN
    {0x01C0, "\?", true, false, 0, 0},  // LATIN LETTER DENTAL CLICK
    {0x01C1, "\?", true, false, 0, 0},  // LATIN LETTER LATERAL CLICK
    {0x01C2, "\?", true, false, 0, 0},  // LATIN LETTER ALVEOLAR CLICK
    {0x01C3, "\?", true, false, 0, 0},  // LATIN LETTER RETROFLEX CLICK
    {0x01C4, "DZ", true, false, 0, 0},  // LATIN CAPITAL LETTER DZ WITH CARON
    {0x01C5, "Dz", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH SMALL LETTER Z WITH CARON
    {0x01C6, "dz", true, false, 1, 0},  // LATIN SMALL LETTER DZ WITH CARON
    {0x01C7, "LJ", true, false, 0, 0},  // LATIN CAPITAL LETTER LJ
    {0x01C8, "Lj", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH SMALL LETTER J
    {0x01C9, "lj", true, false, 1, 0},  // LATIN SMALL LETTER LJ
    {0x01CA, "NJ", true, false, 0, 0},  // LATIN CAPITAL LETTER NJ
    {0x01CB, "Nj", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH SMALL LETTER J
    {0x01CC, "nj", true, false, 1, 0},  // LATIN SMALL LETTER NJ
    {0x01CD, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH CARON
    {0x01CE, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH CARON
    {0x01CF, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH CARON
    {0x01D0, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH CARON
    {0x01D1, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH CARON
    {0x01D2, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH CARON
    {0x01D3, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH CARON
    {0x01D4, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH CARON
    {0x01D5, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH DIAERESIS AND MACRON
    {0x01D6, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH DIAERESIS AND MACRON
    {0x01D7, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH DIAERESIS AND ACUTE
    {0x01D8, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH DIAERESIS AND ACUTE
    {0x01D9, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH DIAERESIS AND CARON
    {0x01DA, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH DIAERESIS AND CARON
    {0x01DB, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH DIAERESIS AND GRAVE
    {0x01DC, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH DIAERESIS AND GRAVE
    {0x01DD, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED E
    {0x01DE, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH DIAERESIS AND MACRON
    {0x01DF, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH DIAERESIS AND MACRON
    {0x01E0, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH DOT ABOVE AND MACRON
    {0x01E1, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH DOT ABOVE AND MACRON
    {0x01E2, "AE", true, false, 0, 0},  // LATIN CAPITAL LETTER AE WITH MACRON
    {0x01E3, "ae", true, false, 1, 0},  // LATIN SMALL LETTER AE WITH MACRON
    {0x01E4, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH STROKE
    {0x01E5, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH STROKE
    {0x01E6, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH CARON
    {0x01E7, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH CARON
    {0x01E8, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH CARON
    {0x01E9, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH CARON
    {0x01EA, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH OGONEK
    {0x01EB, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH OGONEK
    {0x01EC, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH OGONEK AND MACRON
    {0x01ED, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH OGONEK AND MACRON
    {0x01EE, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER EZH WITH CARON
    {0x01EF, "\?", true, false, 1, 0},  // LATIN SMALL LETTER EZH WITH CARON
    {0x01F0, "j", true, false, 1, 0},  // LATIN SMALL LETTER J WITH CARON
    {0x01F1, "DZ", true, false, 0, 0},  // LATIN CAPITAL LETTER DZ
    {0x01F2, "Dz", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH SMALL LETTER Z
    {0x01F3, "dz", true, false, 1, 0},  // LATIN SMALL LETTER DZ
    {0x01F4, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH ACUTE
    {0x01F5, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH ACUTE
    {0x01F6, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER HWAIR
    {0x01F7, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER WYNN
    {0x01F8, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH GRAVE
    {0x01F9, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH GRAVE
    {0x01FA, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH RING ABOVE AND ACUTE
    {0x01FB, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH RING ABOVE AND ACUTE
    {0x01FC, "AE", true, false, 0, 0},  // LATIN CAPITAL LETTER AE WITH ACUTE
    {0x01FD, "ae", true, false, 1, 0},  // LATIN SMALL LETTER AE WITH ACUTE
    {0x01FE, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH STROKE AND ACUTE
    {0x01FF, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH STROKE AND ACUTE
    {0x0200, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH DOUBLE GRAVE
    {0x0201, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH DOUBLE GRAVE
    {0x0202, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH INVERTED BREVE
    {0x0203, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH INVERTED BREVE
    {0x0204, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH DOUBLE GRAVE
    {0x0205, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH DOUBLE GRAVE
    {0x0206, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH INVERTED BREVE
    {0x0207, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH INVERTED BREVE
    {0x0208, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH DOUBLE GRAVE
    {0x0209, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH DOUBLE GRAVE
    {0x020A, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH INVERTED BREVE
    {0x020B, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH INVERTED BREVE
    {0x020C, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH DOUBLE GRAVE
    {0x020D, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH DOUBLE GRAVE
    {0x020E, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH INVERTED BREVE
    {0x020F, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH INVERTED BREVE
    {0x0210, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH DOUBLE GRAVE
    {0x0211, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH DOUBLE GRAVE
    {0x0212, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH INVERTED BREVE
    {0x0213, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH INVERTED BREVE
    {0x0214, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH DOUBLE GRAVE
    {0x0215, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH DOUBLE GRAVE
    {0x0216, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH INVERTED BREVE
    {0x0217, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH INVERTED BREVE
    {0x0218, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH COMMA BELOW
    {0x0219, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH COMMA BELOW
    {0x021A, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH COMMA BELOW
    {0x021B, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH COMMA BELOW
    {0x021C, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER YOGH
    {0x021D, "\?", true, false, 1, 0},  // LATIN SMALL LETTER YOGH
    {0x021E, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH CARON
    {0x021F, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH CARON
    {0x0220, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH LONG RIGHT LEG
    {0x0221, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH CURL
    {0x0222, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER OU
    {0x0223, "\?", true, false, 1, 0},  // LATIN SMALL LETTER OU
    {0x0224, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH HOOK
    {0x0225, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH HOOK
    {0x0226, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH DOT ABOVE
    {0x0227, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH DOT ABOVE
    {0x0228, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CEDILLA
    {0x0229, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CEDILLA
    {0x022A, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH DIAERESIS AND MACRON
    {0x022B, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH DIAERESIS AND MACRON
    {0x022C, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH TILDE AND MACRON
    {0x022D, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH TILDE AND MACRON
    {0x022E, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH DOT ABOVE
    {0x022F, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH DOT ABOVE
    {0x0230, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH DOT ABOVE AND MACRON
    {0x0231, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH DOT ABOVE AND MACRON
    {0x0232, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH MACRON
    {0x0233, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH MACRON
    {0x0234, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH CURL
    {0x0235, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH CURL
    {0x0236, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH CURL
    {0x0237, "j", true, false, 1, 0},  // LATIN SMALL LETTER DOTLESS J
    {0x0238, "db", true, false, 1, 0},  // LATIN SMALL LETTER DB DIGRAPH
    {0x0239, "qp", true, false, 1, 0},  // LATIN SMALL LETTER QP DIGRAPH
    {0x023A, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH STROKE
    {0x023B, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH STROKE
    {0x023C, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH STROKE
    {0x023D, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH BAR
    {0x023E, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH DIAGONAL STROKE
    {0x023F, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH SWASH TAIL
    {0x0240, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH SWASH TAIL
    {0x0241, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER GLOTTAL STOP
    {0x0242, "\?", true, false, 1, 0},  // LATIN SMALL LETTER GLOTTAL STOP
    {0x0243, "B", true, false, 0, 0},  // LATIN CAPITAL LETTER B WITH STROKE
    {0x0244, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U BAR
    {0x0245, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TURNED V
    {0x0246, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH STROKE
    {0x0247, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH STROKE
    {0x0248, "J", true, false, 0, 0},  // LATIN CAPITAL LETTER J WITH STROKE
    {0x0249, "j", true, false, 1, 0},  // LATIN SMALL LETTER J WITH STROKE
    {0x024A, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER SMALL Q WITH HOOK TAIL
    {0x024B, "\?", true, false, 1, 0},  // LATIN SMALL LETTER Q WITH HOOK TAIL
    {0x024C, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH STROKE
    {0x024D, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH STROKE
    {0x024E, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH STROKE
    {0x024F, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH STROKE
    {0x0250, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED A
    {0x0251, "\?", true, false, 1, 0},  // LATIN SMALL LETTER ALPHA
    {0x0252, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED ALPHA
    {0x0253, "b", true, false, 1, 0},  // LATIN SMALL LETTER B WITH HOOK
    {0x0254, "\?", true, false, 1, 0},  // LATIN SMALL LETTER OPEN O
    {0x0255, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH CURL
    {0x0256, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH TAIL
    {0x0257, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH HOOK
    {0x0258, "\?", true, false, 1, 0},  // LATIN SMALL LETTER REVERSED E
    {0x0259, "\?", true, false, 1, 0},  // LATIN SMALL LETTER SCHWA
    {0x025A, "\?", true, false, 1, 0},  // LATIN SMALL LETTER SCHWA WITH HOOK
    {0x025B, "e", true, false, 1, 0},  // LATIN SMALL LETTER OPEN E
    {0x025C, "\?", true, false, 1, 0},  // LATIN SMALL LETTER REVERSED OPEN E
    {0x025D, "\?", true, false, 1, 0},  // LATIN SMALL LETTER REVERSED OPEN E WITH HOOK
    {0x025E, "\?", true, false, 1, 0},  // LATIN SMALL LETTER CLOSED REVERSED OPEN E
    {0x025F, "j", true, false, 1, 0},  // LATIN SMALL LETTER DOTLESS J WITH STROKE
    {0x0260, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH HOOK
    {0x0261, "g", true, false, 1, 0},  // LATIN SMALL LETTER SCRIPT G
    {0x0262, "G", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL G
    {0x0263, "\?", true, false, 1, 0},  // LATIN SMALL LETTER GAMMA
    {0x0264, "\?", true, false, 1, 0},  // LATIN SMALL LETTER RAMS HORN
    {0x0265, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED H
    {0x0266, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH HOOK
    {0x0267, "h", true, false, 1, 0},  // LATIN SMALL LETTER HENG WITH HOOK
    {0x0268, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH STROKE
    {0x0269, "\?", true, false, 1, 0},  // LATIN SMALL LETTER IOTA
    {0x026A, "I", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL I
    {0x026B, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH MIDDLE TILDE
    {0x026C, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH BELT
    {0x026D, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH RETROFLEX HOOK
    {0x026E, "\?", true, false, 1, 0},  // LATIN SMALL LETTER LEZH
    {0x026F, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED M
    {0x0270, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED M WITH LONG LEG
    {0x0271, "m", true, false, 1, 0},  // LATIN SMALL LETTER M WITH HOOK
    {0x0272, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH LEFT HOOK
    {0x0273, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH RETROFLEX HOOK
    {0x0274, "N", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL N
    {0x0275, "\?", true, false, 1, 0},  // LATIN SMALL LETTER BARRED O
    {0x0276, "OE", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL OE
    {0x0277, "\?", true, false, 1, 0},  // LATIN SMALL LETTER CLOSED OMEGA
    {0x0278, "\?", true, false, 1, 0},  // LATIN SMALL LETTER PHI
    {0x0279, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED R
    {0x027A, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED R WITH LONG LEG
    {0x027B, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED R WITH HOOK
    {0x027C, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH LONG LEG
    {0x027D, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH TAIL
    {0x027E, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH FISHHOOK
    {0x027F, "\?", true, false, 1, 0},  // LATIN SMALL LETTER REVERSED R WITH FISHHOOK
    {0x0280, "R", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL R
    {0x0281, "\?", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL INVERTED R
    {0x0282, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH HOOK
    {0x0283, "\?", true, false, 1, 0},  // LATIN SMALL LETTER ESH
    {0x0284, "\?", true, false, 1, 0},  // LATIN SMALL LETTER DOTLESS J WITH STROKE AND HOOK
    {0x0285, "\?", true, false, 1, 0},  // LATIN SMALL LETTER SQUAT REVERSED ESH
    {0x0286, "\?", true, false, 1, 0},  // LATIN SMALL LETTER ESH WITH CURL
    {0x0287, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED T
    {0x0288, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH RETROFLEX HOOK
    {0x0289, "u", true, false, 1, 0},  // LATIN SMALL LETTER U BAR
    {0x028A, "\?", true, false, 1, 0},  // LATIN SMALL LETTER UPSILON
    {0x028B, "v", true, false, 1, 0},  // LATIN SMALL LETTER V WITH HOOK
    {0x028C, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED V
    {0x028D, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED W
    {0x028E, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED Y
    {0x028F, "Y", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL Y
    {0x0290, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH RETROFLEX HOOK
    {0x0291, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH CURL
    {0x0292, "\?", true, false, 1, 0},  // LATIN SMALL LETTER EZH
    {0x0293, "\?", true, false, 1, 0},  // LATIN SMALL LETTER EZH WITH CURL
    {0x0294, "\?", true, false, 0, 0},  // LATIN LETTER GLOTTAL STOP
    {0x0295, "\?", true, false, 1, 0},  // LATIN LETTER PHARYNGEAL VOICED FRICATIVE
    {0x0296, "\?", true, false, 1, 0},  // LATIN LETTER INVERTED GLOTTAL STOP
    {0x0297, "\?", true, false, 1, 0},  // LATIN LETTER STRETCHED C
    {0x0298, "\?", true, false, 1, 0},  // LATIN LETTER BILABIAL CLICK
    {0x0299, "B", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL B
    {0x029A, "\?", true, false, 1, 0},  // LATIN SMALL LETTER CLOSED OPEN E
    {0x029B, "G", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL G WITH HOOK
    {0x029C, "H", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL H
    {0x029D, "j", true, false, 1, 0},  // LATIN SMALL LETTER J WITH CROSSED-TAIL
    {0x029E, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED K
    {0x029F, "L", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL L
    {0x02A0, "q", true, false, 1, 0},  // LATIN SMALL LETTER Q WITH HOOK
    {0x02A1, "\?", true, false, 1, 0},  // LATIN LETTER GLOTTAL STOP WITH STROKE
    {0x02A2, "\?", true, false, 1, 0},  // LATIN LETTER REVERSED GLOTTAL STOP WITH STROKE
    {0x02A3, "dz", true, false, 1, 0},  // LATIN SMALL LETTER DZ DIGRAPH
    {0x02A4, "\?", true, false, 1, 0},  // LATIN SMALL LETTER DEZH DIGRAPH
    {0x02A5, "dz", true, false, 1, 0},  // LATIN SMALL LETTER DZ DIGRAPH WITH CURL
    {0x02A6, "ts", true, false, 1, 0},  // LATIN SMALL LETTER TS DIGRAPH
    {0x02A7, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TESH DIGRAPH
    {0x02A8, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TC DIGRAPH WITH CURL
    {0x02A9, "\?", true, false, 1, 0},  // LATIN SMALL LETTER FENG DIGRAPH
    {0x02AA, "ls", true, false, 1, 0},  // LATIN SMALL LETTER LS DIGRAPH
    {0x02AB, "lz", true, false, 1, 0},  // LATIN SMALL LETTER LZ DIGRAPH
    {0x02AC, "\?", true, false, 1, 0},  // LATIN LETTER BILABIAL PERCUSSIVE
    {0x02AD, "\?", true, false, 1, 0},  // LATIN LETTER BIDENTAL PERCUSSIVE
    {0x02AE, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED H WITH FISHHOOK
    {0x02AF, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED H WITH FISHHOOK AND TAIL
    {0x02B0, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL H
    {0x02B1, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL H WITH HOOK
    {0x02B2, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL J
    {0x02B3, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL R
    {0x02B4, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL TURNED R
    {0x02B5, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL TURNED R WITH HOOK
    {0x02B6, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL CAPITAL INVERTED R
    {0x02B7, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL W
    {0x02B8, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL Y
    {0x02B9, "'", false, false, 0, 0},  // MODIFIER LETTER PRIME
    {0x02BA, "\"", false, false, 0, 0},  // MODIFIER LETTER DOUBLE PRIME
    {0x02BB, "'", false, false, 0, 0},  // MODIFIER LETTER TURNED COMMA
    {0x02BC, "'", false, false, 0, 0},  // MODIFIER LETTER APOSTROPHE
    {0x02BD, "'", false, false, 0, 0},  // MODIFIER LETTER REVERSED COMMA
    {0x02C2, "<", false, false, 0, 0},  // MODIFIER LETTER LEFT ARROWHEAD
    {0x02C3, ">", false, false, 0, 0},  // MODIFIER LETTER RIGHT ARROWHEAD
    {0x02C4, "^", false, false, 0, 0},  // MODIFIER LETTER UP ARROWHEAD
    {0x02C6, "^", false, false, 0, 0},  // MODIFIER LETTER CIRCUMFLEX ACCENT
    {0x02C8, "'", false, false, 0, 0},  // MODIFIER LETTER VERTICAL LINE
    {0x02CB, "`", false, false, 0, 0},  // MODIFIER LETTER GRAVE ACCENT
    {0x02D0, ":", false, false, 0, 0},  // MODIFIER LETTER TRIANGULAR COLON
    {0x02D6, "+", false, false, 0, 0},  // MODIFIER LETTER PLUS SIGN
    {0x02D7, "-", false, false, 0, 0},  // MODIFIER LETTER MINUS SIGN
    {0x02D9, "\?", false, false, 2, 0},  // DOT ABOVE
    {0x02DC, "~", false, false, 0, 0},  // SMALL TILDE
    {0x02E0, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL GAMMA
    {0x02E1, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL L
    {0x02E2, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL S
    {0x02E3, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL X
    {0x02E4, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL REVERSED GLOTTAL STOP
    {0x02EA, "\?", false, false, 3, 2},  // MODIFIER LETTER YIN DEPARTING TONE MARK
    {0x02EB, "\?", false, false, 3, 2},  // MODIFIER LETTER YANG DEPARTING TONE MARK
    {0x0300, "\?", false, true, 0, 0},  // COMBINING GRAVE ACCENT
    {0x0301, "\?", false, true, 0, 0},  // COMBINING ACUTE ACCENT
    {0x0302, "\?", false, true, 4, 0},  // COMBINING CIRCUMFLEX ACCENT
    {0x0303, "\?", false, true, 4, 0},  // COMBINING TILDE
    {0x0304, "\?", false, true, 4, 0},  // COMBINING MACRON
    {0x0305, "\?", false, true, 4, 0},  // COMBINING OVERLINE
    {0x0306, "\?", false, true, 5, 0},  // COMBINING BREVE
    {0x0307, "\?", false, true, 4, 0},  // COMBINING DOT ABOVE
    {0x0308, "\?", false, true, 4, 0},  // COMBINING DIAERESIS
    {0x0309, "\?", false, true, 4, 0},  // COMBINING HOOK ABOVE
    {0x030A, "\?", false, true, 4, 0},  // COMBINING RING ABOVE
    {0x030B, "\?", false, true, 4, 0},  // COMBINING DOUBLE ACUTE ACCENT
    {0x030C, "\?", false, true, 4, 0},  // COMBINING CARON
    {0x030D, "\?", false, true, 4, 0},  // COMBINING VERTICAL LINE ABOVE
    {0x030E, "\?", false, true, 4, 0},  // COMBINING DOUBLE VERTICAL LINE ABOVE
    {0x030F, "\?", false, true, 4, 0},  // COMBINING DOUBLE GRAVE ACCENT
    {0x0310, "\?", false, true, 4, 0},  // COMBINING CANDRABINDU
    {0x0311, "\?", false, true, 4, 0},  // COMBINING INVERTED BREVE
    {0x0312, "\?", false, true, 4, 0},  // COMBINING TURNED COMMA ABOVE
    {0x0313, "\?", false, true, 6, 0},  // COMBINING COMMA ABOVE
    {0x0314, "\?", false, true, 7, 0},  // COMBINING REVERSED COMMA ABOVE
    {0x0315, "\?", false, true, 4, 0},  // COMBINING COMMA ABOVE RIGHT
    {0x0316, "\?", false, true, 4, 0},  // COMBINING GRAVE ACCENT BELOW
    {0x0317, "\?", false, true, 4, 0},  // COMBINING ACUTE ACCENT BELOW
    {0x0318, "\?", false, true, 4, 0},  // COMBINING LEFT TACK BELOW
    {0x0319, "\?", false, true, 4, 0},  // COMBINING RIGHT TACK BELOW
    {0x031A, "\?", false, true, 4, 0},  // COMBINING LEFT ANGLE ABOVE
    {0x031B, "\?", false, true, 4, 0},  // COMBINING HORN
    {0x031C, "\?", false, true, 4, 0},  // COMBINING LEFT HALF RING BELOW
    {0x031D, "\?", false, true, 4, 0},  // COMBINING UP TACK BELOW
    {0x031E, "\?", false, true, 4, 0},  // COMBINING DOWN TACK BELOW
    {0x031F, "\?", false, true, 4, 0},  // COMBINING PLUS SIGN BELOW
    {0x0320, "\?", false, true, 4, 0},  // COMBINING MINUS SIGN BELOW
    {0x0321, "\?", false, true, 4, 0},  // COMBINING PALATALIZED HOOK BELOW
    {0x0322, "\?", false, true, 4, 0},  // COMBINING RETROFLEX HOOK BELOW
    {0x0323, "\?", false, true, 4, 0},  // COMBINING DOT BELOW
    {0x0324, "\?", false, true, 4, 0},  // COMBINING DIAERESIS BELOW
    {0x0325, "\?", false, true, 4, 0},  // COMBINING RING BELOW
    {0x0326, "\?", false, true, 4, 0},  // COMBINING COMMA BELOW
    {0x0327, "\?", false, true, 4, 0},  // COMBINING CEDILLA
    {0x0328, "\?", false, true, 4, 0},  // COMBINING OGONEK
    {0x0329, "\?", false, true, 4, 0},  // COMBINING VERTICAL LINE BELOW
    {0x032A, "\?", false, true, 4, 0},  // COMBINING BRIDGE BELOW
    {0x032B, "\?", false, true, 4, 0},  // COMBINING INVERTED DOUBLE ARCH BELOW
    {0x032C, "\?", false, true, 4, 0},  // COMBINING CARON BELOW
    {0x032D, "\?", false, true, 4, 0},  // COMBINING CIRCUMFLEX ACCENT BELOW
    {0x032E, "\?", false, true, 4, 0},  // COMBINING BREVE BELOW
    {0x032F, "\?", false, true, 4, 0},  // COMBINING INVERTED BREVE BELOW
    {0x0330, "\?", false, true, 4, 0},  // COMBINING TILDE BELOW
    {0x0331, "\?", false, true, 4, 0},  // COMBINING MACRON BELOW
    {0x0332, "\?", false, true, 4, 0},  // COMBINING LOW LINE
    {0x0333, "\?", false, true, 4, 0},  // COMBINING DOUBLE LOW LINE
    {0x0334, "\?", false, true, 4, 0},  // COMBINING TILDE OVERLAY
    {0x0335, "\?", false, true, 4, 0},  // COMBINING SHORT STROKE OVERLAY
    {0x0336, "\?", false, true, 4, 0},  // COMBINING LONG STROKE OVERLAY
    {0x0337, "\?", false, true, 4, 0},  // COMBINING SHORT SOLIDUS OVERLAY
    {0x0338, "\?", false, true, 8, 0},  // COMBINING LONG SOLIDUS OVERLAY
    {0x0339, "\?", false, true, 4, 0},  // COMBINING RIGHT HALF RING BELOW
    {0x033A, "\?", false, true, 4, 0},  // COMBINING INVERTED BRIDGE BELOW
    {0x033B, "\?", false, true, 4, 0},  // COMBINING SQUARE BELOW
    {0x033C, "\?", false, true, 4, 0},  // COMBINING SEAGULL BELOW
    {0x033D, "\?", false, true, 4, 0},  // COMBINING X ABOVE
    {0x033E, "\?", false, true, 4, 0},  // COMBINING VERTICAL TILDE
    {0x033F, "\?", false, true, 4, 0},  // COMBINING DOUBLE OVERLINE
    {0x0340, "\?", false, true, 0, 0},  // COMBINING GRAVE TONE MARK
    {0x0341, "\?", false, true, 0, 0},  // COMBINING ACUTE TONE MARK
    {0x0342, "\?", false, true, 0, 0},  // COMBINING GREEK PERISPOMENI
    {0x0343, "\?", false, true, 6, 0},  // COMBINING GREEK KORONIS
    {0x0344, "\?\?", false, true, 9, 0},  // COMBINING GREEK DIALYTIKA TONOS
    {0x0345, "\?", false, true, 10, 0},  // COMBINING GREEK YPOGEGRAMMENI
    {0x0346, "\?", false, true, 4, 0},  // COMBINING BRIDGE ABOVE
    {0x0347, "\?", false, true, 4, 0},  // COMBINING EQUALS SIGN BELOW
    {0x0348, "\?", false, true, 4, 0},  // COMBINING DOUBLE VERTICAL LINE BELOW
    {0x0349, "\?", false, true, 4, 0},  // COMBINING LEFT ANGLE BELOW
    {0x034A, "\?", false, true, 4, 0},  // COMBINING NOT TILDE ABOVE
    {0x034B, "\?", false, true, 4, 0},  // COMBINING HOMOTHETIC ABOVE
    {0x034C, "\?", false, true, 4, 0},  // COMBINING ALMOST EQUAL TO ABOVE
    {0x034D, "\?", false, true, 4, 0},  // COMBINING LEFT RIGHT ARROW BELOW
    {0x034E, "\?", false, true, 4, 0},  // COMBINING UPWARDS ARROW BELOW
    {0x034F, "\?", false, true, 4, 0},  // COMBINING GRAPHEME JOINER
    {0x0350, "\?", false, true, 4, 0},  // COMBINING RIGHT ARROWHEAD ABOVE
    {0x0351, "\?", false, true, 4, 0},  // COMBINING LEFT HALF RING ABOVE
    {0x0352, "\?", false, true, 4, 0},  // COMBINING FERMATA
    {0x0353, "\?", false, true, 4, 0},  // COMBINING X BELOW
    {0x0354, "\?", false, true, 4, 0},  // COMBINING LEFT ARROWHEAD BELOW
    {0x0355, "\?", false, true, 4, 0},  // COMBINING RIGHT ARROWHEAD BELOW
    {0x0356, "\?", false, true, 4, 0},  // COMBINING RIGHT ARROWHEAD AND UP ARROWHEAD BELOW
    {0x0357, "\?", false, true, 4, 0},  // COMBINING RIGHT HALF RING ABOVE
    {0x0358, "\?", false, true, 4, 0},  // COMBINING DOT ABOVE RIGHT
    {0x0359, "\?", false, true, 4, 0},  // COMBINING ASTERISK BELOW
    {0x035A, "\?", false, true, 4, 0},  // COMBINING DOUBLE RING BELOW
    {0x035B, "\?", false, true, 4, 0},  // COMBINING ZIGZAG ABOVE
    {0x035C, "\?", false, true, 4, 0},  // COMBINING DOUBLE BREVE BELOW
    {0x035D, "\?", false, true, 4, 0},  // COMBINING DOUBLE BREVE
    {0x035E, "\?", false, true, 4, 0},  // COMBINING DOUBLE MACRON
    {0x035F, "\?", false, true, 4, 0},  // COMBINING DOUBLE MACRON BELOW
    {0x0360, "\?", false, true, 4, 0},  // COMBINING DOUBLE TILDE
    {0x0361, "\?", false, true, 4, 0},  // COMBINING DOUBLE INVERTED BREVE
    {0x0362, "\?", false, true, 4, 0},  // COMBINING DOUBLE RIGHTWARDS ARROW BELOW
    {0x0363, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER A
    {0x0364, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER E
    {0x0365, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER I
    {0x0366, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER O
    {0x0367, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER U
    {0x0368, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER C
    {0x0369, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER D
    {0x036A, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER H
    {0x036B, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER M
    {0x036C, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER R
    {0x036D, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER T
    {0x036E, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER V
    {0x036F, "\?", false, true, 4, 0},  // COMBINING LATIN SMALL LETTER X
    {0x0370, "\?", false, false, 11, 3},  // GREEK CAPITAL LETTER HETA
    {0x0371, "\?", false, false, 12, 4},  // GREEK SMALL LETTER HETA
    {0x0372, "\?", false, false, 11, 3},  // GREEK CAPITAL LETTER ARCHAIC SAMPI
    {0x0373, "\?", false, false, 12, 4},  // GREEK SMALL LETTER ARCHAIC SAMPI
    {0x0374, "'", false, false, 0, 0},  // GREEK NUMERAL SIGN
    {0x0375, "\?", false, false, 13, 4},  // GREEK LOWER NUMERAL SIGN
    {0x0376, "\?", false, false, 11, 3},  // GREEK CAPITAL LETTER PAMPHYLIAN DIGAMMA
    {0x0377, "\?", false, false, 12, 4},  // GREEK SMALL LETTER PAMPHYLIAN DIGAMMA
    {0x037A, "i", true, false, 13, 5},  // GREEK YPOGEGRAMMENI
    {0x037B, "\?", false, false, 12, 4},  // GREEK SMALL REVERSED LUNATE SIGMA SYMBOL
    {0x037C, "\?", false, false, 12, 4},  // GREEK SMALL DOTTED LUNATE SIGMA SYMBOL
    {0x037D, "\?", false, false, 12, 4},  // GREEK SMALL REVERSED DOTTED LUNATE SIGMA SYMBOL
    {0x037E, ";", false, false, 0, 0},  // GREEK QUESTION MARK
    {0x037F, "\?", false, false, 11, 3},  // GREEK CAPITAL LETTER YOT
    {0x0384, "\?", false, false, 13, 4},  // GREEK TONOS
    {0x0386, "A", true, false, 11, 6},  // GREEK CAPITAL LETTER ALPHA WITH TONOS
    {0x0388, "E", true, false, 11, 6},  // GREEK CAPITAL LETTER EPSILON WITH TONOS
    {0x0389, "E", true, false, 11, 6},  // GREEK CAPITAL LETTER ETA WITH TONOS
    {0x038A, "I", true, false, 11, 6},  // GREEK CAPITAL LETTER IOTA WITH TONOS
    {0x038C, "O", true, false, 11, 6},  // GREEK CAPITAL LETTER OMICRON WITH TONOS
    {0x038E, "Y", true, false, 14, 6},  // GREEK CAPITAL LETTER UPSILON WITH TONOS
    {0x038F, "O", true, false, 11, 6},  // GREEK CAPITAL LETTER OMEGA WITH TONOS
    {0x0390, "i", true, false, 12, 6},  // GREEK SMALL LETTER IOTA WITH DIALYTIKA AND TONOS
    {0x0391, "A", true, false, 11, 5},  // GREEK CAPITAL LETTER ALPHA
    {0x0392, "B", true, false, 11, 6},  // GREEK CAPITAL LETTER BETA
    {0x0393, "G", true, false, 15, 6},  // GREEK CAPITAL LETTER GAMMA
    {0x0394, "D", true, false, 11, 6},  // GREEK CAPITAL LETTER DELTA
    {0x0395, "E", true, false, 11, 5},  // GREEK CAPITAL LETTER EPSILON
    {0x0396, "Z", true, false, 11, 6},  // GREEK CAPITAL LETTER ZETA
    {0x0397, "E", true, false, 11, 6},  // GREEK CAPITAL LETTER ETA
    {0x0398, "TH", true, false, 11, 6},  // GREEK CAPITAL LETTER THETA
    {0x0399, "I", true, false, 11, 5},  // GREEK CAPITAL LETTER IOTA
    {0x039A, "K", true, false, 15, 6},  // GREEK CAPITAL LETTER KAPPA
    {0x039B, "L", true, false, 11, 6},  // GREEK CAPITAL LETTER LAMDA
    {0x039C, "M", true, false, 11, 6},  // GREEK CAPITAL LETTER MU
    {0x039D, "N", true, false, 11, 6},  // GREEK CAPITAL LETTER NU
    {0x039E, "X", true, false, 15, 6},  // GREEK CAPITAL LETTER XI
    {0x039F, "O", true, false, 11, 5},  // GREEK CAPITAL LETTER OMICRON
    {0x03A0, "P", true, false, 11, 6},  // GREEK CAPITAL LETTER PI
    {0x03A1, "R", true, false, 11, 6},  // GREEK CAPITAL LETTER RHO
    {0x03A3, "S", true, false, 16, 6},  // GREEK CAPITAL LETTER SIGMA
    {0x03A4, "T", true, false, 11, 6},  // GREEK CAPITAL LETTER TAU
    {0x03A5, "Y", true, false, 14, 5},  // GREEK CAPITAL LETTER UPSILON
    {0x03A6, "PH", true, false, 11, 6},  // GREEK CAPITAL LETTER PHI
    {0x03A7, "CH", true, false, 15, 6},  // GREEK CAPITAL LETTER CHI
    {0x03A8, "PS", true, false, 11, 6},  // GREEK CAPITAL LETTER PSI
    {0x03A9, "O", true, false, 11, 6},  // GREEK CAPITAL LETTER OMEGA
    {0x03AA, "I", true, false, 11, 6},  // GREEK CAPITAL LETTER IOTA WITH DIALYTIKA
    {0x03AB, "Y", true, false, 14, 6},  // GREEK CAPITAL LETTER UPSILON WITH DIALYTIKA
    {0x03AC, "a", true, false, 12, 6},  // GREEK SMALL LETTER ALPHA WITH TONOS
    {0x03AD, "e", true, false, 12, 6},  // GREEK SMALL LETTER EPSILON WITH TONOS
    {0x03AE, "e", true, false, 12, 6},  // GREEK SMALL LETTER ETA WITH TONOS
    {0x03AF, "i", true, false, 12, 6},  // GREEK SMALL LETTER IOTA WITH TONOS
    {0x03B0, "y", true, false, 17, 6},  // GREEK SMALL LETTER UPSILON WITH DIALYTIKA AND TONOS
    {0x03B1, "a", true, false, 12, 5},  // GREEK SMALL LETTER ALPHA
    {0x03B2, "b", true, false, 12, 6},  // GREEK SMALL LETTER BETA
    {0x03B3, "g", true, false, 18, 6},  // GREEK SMALL LETTER GAMMA
    {0x03B4, "d", true, false, 12, 6},  // GREEK SMALL LETTER DELTA
    {0x03B5, "e", true, false, 12, 5},  // GREEK SMALL LETTER EPSILON
    {0x03B6, "z", true, false, 12, 6},  // GREEK SMALL LETTER ZETA
    {0x03B7, "e", true, false, 12, 6},  // GREEK SMALL LETTER ETA
    {0x03B8, "th", true, false, 12, 6},  // GREEK SMALL LETTER THETA
    {0x03B9, "i", true, false, 12, 5},  // GREEK SMALL LETTER IOTA
    {0x03BA, "k", true, false, 18, 6},  // GREEK SMALL LETTER KAPPA
    {0x03BB, "l", true, false, 12, 6},  // GREEK SMALL LETTER LAMDA
    {0x03BC, "m", true, false, 12, 6},  // GREEK SMALL LETTER MU
    {0x03BD, "n", true, false, 12, 6},  // GREEK SMALL LETTER NU
    {0x03BE, "x", true, false, 18, 6},  // GREEK SMALL LETTER XI
    {0x03BF, "o", true, false, 12, 5},  // GREEK SMALL LETTER OMICRON
    {0x03C0, "p", true, false, 12, 6},  // GREEK SMALL LETTER PI
    {0x03C1, "r", true, false, 12, 6},  // GREEK SMALL LETTER RHO
    {0x03C2, "s", true, false, 19, 6},  // GREEK SMALL LETTER FINAL SIGMA
    {0x03C3, "s", true, false, 19, 6},  // GREEK SMALL LETTER SIGMA
    {0x03C4, "t", true, false, 12, 6},  // GREEK SMALL LETTER TAU
    {0x03C5, "y", true, false, 17, 5},  // GREEK SMALL LETTER UPSILON
    {0x03C6, "ph", true, false, 12, 6},  // GREEK SMALL LETTER PHI
    {0x03C7, "ch", true, false, 18, 6},  // GREEK SMALL LETTER CHI
    {0x03C8, "ps", true, false, 12, 6},  // GREEK SMALL LETTER PSI
    {0x03C9, "o", true, false, 12, 6},  // GREEK SMALL LETTER OMEGA
    {0x03CA, "i", true, false, 12, 6},  // GREEK SMALL LETTER IOTA WITH DIALYTIKA
    {0x03CB, "y", true, false, 17, 6},  // GREEK SMALL LETTER UPSILON WITH DIALYTIKA
    {0x03CC, "o", true, false, 12, 6},  // GREEK SMALL LETTER OMICRON WITH TONOS
    {0x03CD, "y", true, false, 17, 6},  // GREEK SMALL LETTER UPSILON WITH TONOS
    {0x03CE, "o", true, false, 12, 6},  // GREEK SMALL LETTER OMEGA WITH TONOS
    {0x03CF, "\?", false, false, 11, 3},  // GREEK CAPITAL KAI SYMBOL
    {0x03D0, "b", true, false, 12, 6},  // GREEK BETA SYMBOL
    {0x03D1, "th", true, false, 12, 6},  // GREEK THETA SYMBOL
    {0x03D2, "Y", true, false, 14, 5},  // GREEK UPSILON WITH HOOK SYMBOL
    {0x03D3, "Y", true, false, 14, 6},  // GREEK UPSILON WITH ACUTE AND HOOK SYMBOL
    {0x03D4, "Y", true, false, 14, 6},  // GREEK UPSILON WITH DIAERESIS AND HOOK SYMBOL
    {0x03D5, "ph", true, false, 12, 6},  // GREEK PHI SYMBOL
    {0x03D6, "p", true, false, 12, 6},  // GREEK PI SYMBOL
    {0x03D7, "\?", false, false, 12, 4},  // GREEK KAI SYMBOL
    {0x03D8, "\?", false, false, 11, 3},  // GREEK LETTER ARCHAIC KOPPA
    {0x03D9, "\?", false, false, 12, 4},  // GREEK SMALL LETTER ARCHAIC KOPPA
    {0x03DA, "\?", false, false, 11, 3},  // GREEK LETTER STIGMA
    {0x03DB, "\?", false, false, 12, 4},  // GREEK SMALL LETTER STIGMA
    {0x03DC, "\?", false, false, 11, 3},  // GREEK LETTER DIGAMMA
    {0x03DD, "\?", false, false, 12, 4},  // GREEK SMALL LETTER DIGAMMA
    {0x03DE, "\?", false, false, 11, 3},  // GREEK LETTER KOPPA
    {0x03DF, "\?", false, false, 12, 4},  // GREEK SMALL LETTER KOPPA
    {0x03E0, "\?", false, false, 11, 3},  // GREEK LETTER SAMPI
    {0x03E1, "\?", false, false, 12, 4},  // GREEK SMALL LETTER SAMPI
    {0x03F0, "k", true, false, 18, 6},  // GREEK KAPPA SYMBOL
    {0x03F1, "r", true, false, 12, 6},  // GREEK RHO SYMBOL
    {0x03F2, "s", true, false, 19, 6},  // GREEK LUNATE SIGMA SYMBOL
    {0x03F3, "j", true, false, 12, 6},  // GREEK LETTER YOT
    {0x03F4, "TH", true, false, 11, 6},  // GREEK CAPITAL THETA SYMBOL
    {0x03F5, "e", true, false, 12, 5},  // GREEK LUNATE EPSILON SYMBOL
    {0x03F6, "\?", false, false, 13, 4},  // GREEK REVERSED LUNATE EPSILON SYMBOL
    {0x03F7, "S", true, false, 16, 6},  // GREEK CAPITAL LETTER SHO
    {0x03F8, "s", true, false, 19, 6},  // GREEK SMALL LETTER SHO
    {0x03F9, "S", true, false, 16, 6},  // GREEK CAPITAL LUNATE SIGMA SYMBOL
    {0x03FA, "S", true, false, 16, 6},  // GREEK CAPITAL LETTER SAN
    {0x03FB, "s", true, false, 19, 6},  // GREEK SMALL LETTER SAN
    {0x03FC, "\?", false, false, 12, 4},  // GREEK RHO WITH STROKE SYMBOL
    {0x03FD, "\?", false, false, 11, 3},  // GREEK CAPITAL REVERSED LUNATE SIGMA SYMBOL
    {0x03FE, "\?", false, false, 11, 3},  // GREEK CAPITAL DOTTED LUNATE SIGMA SYMBOL
    {0x03FF, "\?", false, false, 11, 3},  // GREEK CAPITAL REVERSED DOTTED LUNATE SIGMA SYMBOL
    {0x0400, "E", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER IE WITH GRAVE
    {0x0401, "E", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER IO
    {0x0402, "D", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER DJE
    {0x0403, "G", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER GJE
    {0x0404, "E", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER UKRAINIAN IE
    {0x0405, "Z", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER DZE
    {0x0406, "I", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER BYELORUSSIAN-UKRAINIAN I
    {0x0407, "I", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER YI
    {0x0408, "J", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER JE
    {0x0409, "L", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER LJE
    {0x040A, "N", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER NJE
    {0x040B, "C", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER TSHE
    {0x040C, "K", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER KJE
    {0x040D, "I", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER I WITH GRAVE
    {0x040E, "U", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER SHORT U
    {0x040F, "D", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER DZHE
    {0x0410, "A", true, false, 0, 1},  // CYRILLIC CAPITAL LETTER A
    {0x0411, "B", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER BE
    {0x0412, "V", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER VE
    {0x0413, "G", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER GHE
    {0x0414, "D", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER DE
    {0x0415, "E", true, false, 0, 1},  // CYRILLIC CAPITAL LETTER IE
    {0x0416, "Z", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER ZHE
    {0x0417, "Z", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER ZE
    {0x0418, "I", true, false, 0, 1},  // CYRILLIC CAPITAL LETTER I
    {0x0419, "J", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER SHORT I
    {0x041A, "K", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER KA
    {0x041B, "L", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER EL
    {0x041C, "M", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER EM
    {0x041D, "N", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER EN
    {0x041E, "O", true, false, 0, 1},  // CYRILLIC CAPITAL LETTER O
    {0x041F, "P", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER PE
    {0x0420, "R", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER ER
    {0x0421, "S", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER ES
    {0x0422, "T", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER TE
    {0x0423, "U", true, false, 0, 1},  // CYRILLIC CAPITAL LETTER U
    {0x0424, "F", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER EF
    {0x0425, "H", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER HA
    {0x0426, "C", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER TSE
    {0x0427, "C", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER CHE
    {0x0428, "S", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER SHA
    {0x0429, "S", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER SHCHA
    {0x042A, "\"\?", false, false, 0, 0},  // CYRILLIC CAPITAL LETTER HARD SIGN
    {0x042B, "Y", true, false, 0, 1},  // CYRILLIC CAPITAL LETTER YERU
    {0x042C, "'\?", false, false, 0, 0},  // CYRILLIC CAPITAL LETTER SOFT SIGN
    {0x042D, "E", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER E
    {0x042E, "U", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER YU
    {0x042F, "A", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER YA
    {0x0430, "a", true, false, 0, 1},  // CYRILLIC SMALL LETTER A
    {0x0431, "b", true, false, 0, 0},  // CYRILLIC SMALL LETTER BE
    {0x0432, "v", true, false, 0, 0},  // CYRILLIC SMALL LETTER VE
    {0x0433, "g", true, false, 0, 0},  // CYRILLIC SMALL LETTER GHE
    {0x0434, "d", true, false, 0, 0},  // CYRILLIC SMALL LETTER DE
    {0x0435, "e", true, false, 0, 1},  // CYRILLIC SMALL LETTER IE
    {0x0436, "z", true, false, 0, 0},  // CYRILLIC SMALL LETTER ZHE
    {0x0437, "z", true, false, 0, 0},  // CYRILLIC SMALL LETTER ZE
    {0x0438, "i", true, false, 0, 1},  // CYRILLIC SMALL LETTER I
    {0x0439, "j", true, false, 0, 0},  // CYRILLIC SMALL LETTER SHORT I
    {0x043A, "k", true, false, 0, 0},  // CYRILLIC SMALL LETTER KA
    {0x043B, "l", true, false, 0, 0},  // CYRILLIC SMALL LETTER EL
    {0x043C, "m", true, false, 0, 0},  // CYRILLIC SMALL LETTER EM
    {0x043D, "n", true, false, 0, 0},  // CYRILLIC SMALL LETTER EN
    {0x043E, "o", true, false, 0, 1},  // CYRILLIC SMALL LETTER O
    {0x043F, "p", true, false, 0, 0},  // CYRILLIC SMALL LETTER PE
    {0x0440, "r", true, false, 0, 0},  // CYRILLIC SMALL LETTER ER
    {0x0441, "s", true, false, 0, 0},  // CYRILLIC SMALL LETTER ES
    {0x0442, "t", true, false, 0, 0},  // CYRILLIC SMALL LETTER TE
    {0x0443, "u", true, false, 0, 1},  // CYRILLIC SMALL LETTER U
    {0x0444, "f", true, false, 0, 0},  // CYRILLIC SMALL LETTER EF
    {0x0445, "h", true, false, 0, 0},  // CYRILLIC SMALL LETTER HA
    {0x0446, "c", true, false, 0, 0},  // CYRILLIC SMALL LETTER TSE
    {0x0447, "c", true, false, 0, 0},  // CYRILLIC SMALL LETTER CHE
    {0x0448, "s", true, false, 0, 0},  // CYRILLIC SMALL LETTER SHA
    {0x0449, "s", true, false, 0, 0},  // CYRILLIC SMALL LETTER SHCHA
    {0x044A, "\"", false, false, 0, 0},  // CYRILLIC SMALL LETTER HARD SIGN
    {0x044B, "y", true, false, 0, 1},  // CYRILLIC SMALL LETTER YERU
    {0x044C, "'", false, false, 0, 0},  // CYRILLIC SMALL LETTER SOFT SIGN
    {0x044D, "e", true, false, 0, 0},  // CYRILLIC SMALL LETTER E
    {0x044E, "u", true, false, 0, 0},  // CYRILLIC SMALL LETTER YU
    {0x044F, "a", true, false, 0, 0},  // CYRILLIC SMALL LETTER YA
    {0x0450, "e", true, false, 0, 0},  // CYRILLIC SMALL LETTER IE WITH GRAVE
    {0x0451, "e", true, false, 0, 0},  // CYRILLIC SMALL LETTER IO
    {0x0452, "d", true, false, 0, 0},  // CYRILLIC SMALL LETTER DJE
    {0x0453, "g", true, false, 0, 0},  // CYRILLIC SMALL LETTER GJE
    {0x0454, "e", true, false, 0, 0},  // CYRILLIC SMALL LETTER UKRAINIAN IE
    {0x0455, "z", true, false, 0, 0},  // CYRILLIC SMALL LETTER DZE
    {0x0456, "i", true, false, 0, 0},  // CYRILLIC SMALL LETTER BYELORUSSIAN-UKRAINIAN I
    {0x0457, "i", true, false, 0, 0},  // CYRILLIC SMALL LETTER YI
    {0x0458, "j", true, false, 0, 0},  // CYRILLIC SMALL LETTER JE
    {0x0459, "l", true, false, 0, 0},  // CYRILLIC SMALL LETTER LJE
    {0x045A, "n", true, false, 0, 0},  // CYRILLIC SMALL LETTER NJE
    {0x045B, "c", true, false, 0, 0},  // CYRILLIC SMALL LETTER TSHE
    {0x045C, "k", true, false, 0, 0},  // CYRILLIC SMALL LETTER KJE
    {0x045D, "i", true, false, 0, 0},  // CYRILLIC SMALL LETTER I WITH GRAVE
    {0x045E, "u", true, false, 0, 0},  // CYRILLIC SMALL LETTER SHORT U
    {0x045F, "d", true, false, 0, 0},  // CYRILLIC SMALL LETTER DZHE
    {0x0485, "\?", false, true, 4, 0},  // COMBINING CYRILLIC DASIA PNEUMATA
    {0x0486, "\?", false, true, 4, 0},  // COMBINING CYRILLIC PSILI PNEUMATA
    {0x0490, "G", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER GHE WITH UPTURN
    {0x0491, "g", true, false, 0, 0},  // CYRILLIC SMALL LETTER GHE WITH UPTURN
    {0x0492, "G", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER GHE WITH STROKE
    {0x0493, "g", true, false, 0, 0},  // CYRILLIC SMALL LETTER GHE WITH STROKE
    {0x0494, "G", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER GHE WITH MIDDLE HOOK
    {0x0495, "g", true, false, 0, 0},  // CYRILLIC SMALL LETTER GHE WITH MIDDLE HOOK
    {0x0498, "Z", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER ZE WITH DESCENDER
    {0x0499, "z", true, false, 0, 0},  // CYRILLIC SMALL LETTER ZE WITH DESCENDER
    {0x049A, "K\?", false, false, 0, 0},  // CYRILLIC CAPITAL LETTER KA WITH DESCENDER
    {0x049B, "k\?", false, false, 0, 0},  // CYRILLIC SMALL LETTER KA WITH DESCENDER
    {0x04C1, "Z", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER ZHE WITH BREVE
    {0x04C2, "z", true, false, 0, 0},  // CYRILLIC SMALL LETTER ZHE WITH BREVE
    {0x04D0, "A", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER A WITH BREVE
    {0x04D1, "a", true, false, 0, 0},  // CYRILLIC SMALL LETTER A WITH BREVE
    {0x04D2, "A", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER A WITH DIAERESIS
    {0x04D3, "a", true, false, 0, 0},  // CYRILLIC SMALL LETTER A WITH DIAERESIS
    {0x04D4, "AE", true, false, 0, 0},  // CYRILLIC CAPITAL LIGATURE A IE
    {0x04D5, "ae", true, false, 0, 0},  // CYRILLIC SMALL LIGATURE A IE
    {0x04D6, "E", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER IE WITH BREVE
    {0x04D7, "e", true, false, 0, 0},  // CYRILLIC SMALL LETTER IE WITH BREVE
    {0x04D8, "\?", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER SCHWA
    {0x04D9, "\?", true, false, 0, 0},  // CYRILLIC SMALL LETTER SCHWA
    {0x04DA, "\?", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER SCHWA WITH DIAERESIS
    {0x04DB, "\?", true, false, 0, 0},  // CYRILLIC SMALL LETTER SCHWA WITH DIAERESIS
    {0x04DC, "Z", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER ZHE WITH DIAERESIS
    {0x04DD, "z", true, false, 0, 0},  // CYRILLIC SMALL LETTER ZHE WITH DIAERESIS
    {0x04DE, "Z", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER ZE WITH DIAERESIS
    {0x04DF, "z", true, false, 0, 0},  // CYRILLIC SMALL LETTER ZE WITH DIAERESIS
    {0x04E2, "I", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER I WITH MACRON
    {0x04E3, "i", true, false, 0, 0},  // CYRILLIC SMALL LETTER I WITH MACRON
    {0x04E4, "I", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER I WITH DIAERESIS
    {0x04E5, "i", true, false, 0, 0},  // CYRILLIC SMALL LETTER I WITH DIAERESIS
    {0x04E6, "O", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER O WITH DIAERESIS
    {0x04E7, "o", true, false, 0, 0},  // CYRILLIC SMALL LETTER O WITH DIAERESIS
    {0x04EC, "E", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER E WITH DIAERESIS
    {0x04ED, "e", true, false, 0, 0},  // CYRILLIC SMALL LETTER E WITH DIAERESIS
    {0x04EE, "U", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER U WITH MACRON
    {0x04EF, "u", true, false, 0, 0},  // CYRILLIC SMALL LETTER U WITH MACRON
    {0x04F0, "U", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER U WITH DIAERESIS
    {0x04F1, "u", true, false, 0, 0},  // CYRILLIC SMALL LETTER U WITH DIAERESIS
    {0x04F2, "U", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER U WITH DOUBLE ACUTE
    {0x04F3, "u", true, false, 0, 0},  // CYRILLIC SMALL LETTER U WITH DOUBLE ACUTE
    {0x04F4, "C", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER CHE WITH DIAERESIS
    {0x04F5, "c", true, false, 0, 0},  // CYRILLIC SMALL LETTER CHE WITH DIAERESIS
    {0x04F8, "Y", true, false, 0, 0},  // CYRILLIC CAPITAL LETTER YERU WITH DIAERESIS
    {0x04F9, "y", true, false, 0, 0},  // CYRILLIC SMALL LETTER YERU WITH DIAERESIS
    {0x1E00, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH RING BELOW
    {0x1E01, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH RING BELOW
    {0x1E02, "B", true, false, 0, 0},  // LATIN CAPITAL LETTER B WITH DOT ABOVE
    {0x1E03, "b", true, false, 1, 0},  // LATIN SMALL LETTER B WITH DOT ABOVE
    {0x1E04, "B", true, false, 0, 0},  // LATIN CAPITAL LETTER B WITH DOT BELOW
    {0x1E05, "b", true, false, 1, 0},  // LATIN SMALL LETTER B WITH DOT BELOW
    {0x1E06, "B", true, false, 0, 0},  // LATIN CAPITAL LETTER B WITH LINE BELOW
    {0x1E07, "b", true, false, 1, 0},  // LATIN SMALL LETTER B WITH LINE BELOW
    {0x1E08, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH CEDILLA AND ACUTE
    {0x1E09, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH CEDILLA AND ACUTE
    {0x1E0A, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH DOT ABOVE
    {0x1E0B, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH DOT ABOVE
    {0x1E0C, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH DOT BELOW
    {0x1E0D, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH DOT BELOW
    {0x1E0E, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH LINE BELOW
    {0x1E0F, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH LINE BELOW
    {0x1E10, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH CEDILLA
    {0x1E11, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH CEDILLA
    {0x1E12, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH CIRCUMFLEX BELOW
    {0x1E13, "d", true, false, 1, 0},  // LATIN SMALL LETTER D WITH CIRCUMFLEX BELOW
    {0x1E14, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH MACRON AND GRAVE
    {0x1E15, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH MACRON AND GRAVE
    {0x1E16, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH MACRON AND ACUTE
    {0x1E17, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH MACRON AND ACUTE
    {0x1E18, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX BELOW
    {0x1E19, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CIRCUMFLEX BELOW
    {0x1E1A, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH TILDE BELOW
    {0x1E1B, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH TILDE BELOW
    {0x1E1C, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CEDILLA AND BREVE
    {0x1E1D, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CEDILLA AND BREVE
    {0x1E1E, "F", true, false, 0, 0},  // LATIN CAPITAL LETTER F WITH DOT ABOVE
    {0x1E1F, "f", true, false, 1, 0},  // LATIN SMALL LETTER F WITH DOT ABOVE
    {0x1E20, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH MACRON
    {0x1E21, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH MACRON
    {0x1E22, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH DOT ABOVE
    {0x1E23, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH DOT ABOVE
    {0x1E24, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH DOT BELOW
    {0x1E25, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH DOT BELOW
    {0x1E26, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH DIAERESIS
    {0x1E27, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH DIAERESIS
    {0x1E28, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH CEDILLA
    {0x1E29, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH CEDILLA
    {0x1E2A, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH BREVE BELOW
    {0x1E2B, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH BREVE BELOW
    {0x1E2C, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH TILDE BELOW
    {0x1E2D, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH TILDE BELOW
    {0x1E2E, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH DIAERESIS AND ACUTE
    {0x1E2F, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH DIAERESIS AND ACUTE
    {0x1E30, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH ACUTE
    {0x1E31, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH ACUTE
    {0x1E32, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH DOT BELOW
    {0x1E33, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH DOT BELOW
    {0x1E34, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH LINE BELOW
    {0x1E35, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH LINE BELOW
    {0x1E36, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH DOT BELOW
    {0x1E37, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH DOT BELOW
    {0x1E38, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH DOT BELOW AND MACRON
    {0x1E39, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH DOT BELOW AND MACRON
    {0x1E3A, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH LINE BELOW
    {0x1E3B, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH LINE BELOW
    {0x1E3C, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH CIRCUMFLEX BELOW
    {0x1E3D, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH CIRCUMFLEX BELOW
    {0x1E3E, "M", true, false, 0, 0},  // LATIN CAPITAL LETTER M WITH ACUTE
    {0x1E3F, "m", true, false, 1, 0},  // LATIN SMALL LETTER M WITH ACUTE
    {0x1E40, "M", true, false, 0, 0},  // LATIN CAPITAL LETTER M WITH DOT ABOVE
    {0x1E41, "m", true, false, 1, 0},  // LATIN SMALL LETTER M WITH DOT ABOVE
    {0x1E42, "M", true, false, 0, 0},  // LATIN CAPITAL LETTER M WITH DOT BELOW
    {0x1E43, "m", true, false, 1, 0},  // LATIN SMALL LETTER M WITH DOT BELOW
    {0x1E44, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH DOT ABOVE
    {0x1E45, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH DOT ABOVE
    {0x1E46, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH DOT BELOW
    {0x1E47, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH DOT BELOW
    {0x1E48, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH LINE BELOW
    {0x1E49, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH LINE BELOW
    {0x1E4A, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH CIRCUMFLEX BELOW
    {0x1E4B, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH CIRCUMFLEX BELOW
    {0x1E4C, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH TILDE AND ACUTE
    {0x1E4D, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH TILDE AND ACUTE
    {0x1E4E, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH TILDE AND DIAERESIS
    {0x1E4F, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH TILDE AND DIAERESIS
    {0x1E50, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH MACRON AND GRAVE
    {0x1E51, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH MACRON AND GRAVE
    {0x1E52, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH MACRON AND ACUTE
    {0x1E53, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH MACRON AND ACUTE
    {0x1E54, "P", true, false, 0, 0},  // LATIN CAPITAL LETTER P WITH ACUTE
    {0x1E55, "p", true, false, 1, 0},  // LATIN SMALL LETTER P WITH ACUTE
    {0x1E56, "P", true, false, 0, 0},  // LATIN CAPITAL LETTER P WITH DOT ABOVE
    {0x1E57, "p", true, false, 1, 0},  // LATIN SMALL LETTER P WITH DOT ABOVE
    {0x1E58, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH DOT ABOVE
    {0x1E59, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH DOT ABOVE
    {0x1E5A, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH DOT BELOW
    {0x1E5B, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH DOT BELOW
    {0x1E5C, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH DOT BELOW AND MACRON
    {0x1E5D, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH DOT BELOW AND MACRON
    {0x1E5E, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH LINE BELOW
    {0x1E5F, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH LINE BELOW
    {0x1E60, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH DOT ABOVE
    {0x1E61, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH DOT ABOVE
    {0x1E62, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH DOT BELOW
    {0x1E63, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH DOT BELOW
    {0x1E64, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH ACUTE AND DOT ABOVE
    {0x1E65, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH ACUTE AND DOT ABOVE
    {0x1E66, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH CARON AND DOT ABOVE
    {0x1E67, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH CARON AND DOT ABOVE
    {0x1E68, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH DOT BELOW AND DOT ABOVE
    {0x1E69, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH DOT BELOW AND DOT ABOVE
    {0x1E6A, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH DOT ABOVE
    {0x1E6B, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH DOT ABOVE
    {0x1E6C, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH DOT BELOW
    {0x1E6D, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH DOT BELOW
    {0x1E6E, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH LINE BELOW
    {0x1E6F, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH LINE BELOW
    {0x1E70, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER T WITH CIRCUMFLEX BELOW
    {0x1E71, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH CIRCUMFLEX BELOW
    {0x1E72, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH DIAERESIS BELOW
    {0x1E73, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH DIAERESIS BELOW
    {0x1E74, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH TILDE BELOW
    {0x1E75, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH TILDE BELOW
    {0x1E76, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH CIRCUMFLEX BELOW
    {0x1E77, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH CIRCUMFLEX BELOW
    {0x1E78, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH TILDE AND ACUTE
    {0x1E79, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH TILDE AND ACUTE
    {0x1E7A, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH MACRON AND DIAERESIS
    {0x1E7B, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH MACRON AND DIAERESIS
    {0x1E7C, "V", true, false, 0, 0},  // LATIN CAPITAL LETTER V WITH TILDE
    {0x1E7D, "v", true, false, 1, 0},  // LATIN SMALL LETTER V WITH TILDE
    {0x1E7E, "V", true, false, 0, 0},  // LATIN CAPITAL LETTER V WITH DOT BELOW
    {0x1E7F, "v", true, false, 1, 0},  // LATIN SMALL LETTER V WITH DOT BELOW
    {0x1E80, "W", true, false, 0, 0},  // LATIN CAPITAL LETTER W WITH GRAVE
    {0x1E81, "w", true, false, 1, 0},  // LATIN SMALL LETTER W WITH GRAVE
    {0x1E82, "W", true, false, 0, 0},  // LATIN CAPITAL LETTER W WITH ACUTE
    {0x1E83, "w", true, false, 1, 0},  // LATIN SMALL LETTER W WITH ACUTE
    {0x1E84, "W", true, false, 0, 0},  // LATIN CAPITAL LETTER W WITH DIAERESIS
    {0x1E85, "w", true, false, 1, 0},  // LATIN SMALL LETTER W WITH DIAERESIS
    {0x1E86, "W", true, false, 0, 0},  // LATIN CAPITAL LETTER W WITH DOT ABOVE
    {0x1E87, "w", true, false, 1, 0},  // LATIN SMALL LETTER W WITH DOT ABOVE
    {0x1E88, "W", true, false, 0, 0},  // LATIN CAPITAL LETTER W WITH DOT BELOW
    {0x1E89, "w", true, false, 1, 0},  // LATIN SMALL LETTER W WITH DOT BELOW
    {0x1E8A, "X", true, false, 0, 0},  // LATIN CAPITAL LETTER X WITH DOT ABOVE
    {0x1E8B, "x", true, false, 1, 0},  // LATIN SMALL LETTER X WITH DOT ABOVE
    {0x1E8C, "X", true, false, 0, 0},  // LATIN CAPITAL LETTER X WITH DIAERESIS
    {0x1E8D, "x", true, false, 1, 0},  // LATIN SMALL LETTER X WITH DIAERESIS
    {0x1E8E, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH DOT ABOVE
    {0x1E8F, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH DOT ABOVE
    {0x1E90, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH CIRCUMFLEX
    {0x1E91, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH CIRCUMFLEX
    {0x1E92, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH DOT BELOW
    {0x1E93, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH DOT BELOW
    {0x1E94, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH LINE BELOW
    {0x1E95, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH LINE BELOW
    {0x1E96, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH LINE BELOW
    {0x1E97, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH DIAERESIS
    {0x1E98, "w", true, false, 1, 0},  // LATIN SMALL LETTER W WITH RING ABOVE
    {0x1E99, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH RING ABOVE
    {0x1E9A, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH RIGHT HALF RING
    {0x1E9B, "s", true, false, 1, 0},  // LATIN SMALL LETTER LONG S WITH DOT ABOVE
    {0x1E9C, "s", true, false, 1, 0},  // LATIN SMALL LETTER LONG S WITH DIAGONAL STROKE
    {0x1E9D, "s", true, false, 1, 0},  // LATIN SMALL LETTER LONG S WITH HIGH STROKE
    {0x1E9E, "SS", true, false, 0, 0},  // LATIN CAPITAL LETTER SHARP S
    {0x1E9F, "\?", true, false, 1, 0},  // LATIN SMALL LETTER DELTA
    {0x1EA0, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH DOT BELOW
    {0x1EA1, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH DOT BELOW
    {0x1EA2, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH HOOK ABOVE
    {0x1EA3, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH HOOK ABOVE
    {0x1EA4, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND ACUTE
    {0x1EA5, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND ACUTE
    {0x1EA6, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND GRAVE
    {0x1EA7, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND GRAVE
    {0x1EA8, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1EA9, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1EAA, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND TILDE
    {0x1EAB, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND TILDE
    {0x1EAC, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH CIRCUMFLEX AND DOT BELOW
    {0x1EAD, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH CIRCUMFLEX AND DOT BELOW
    {0x1EAE, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH BREVE AND ACUTE
    {0x1EAF, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH BREVE AND ACUTE
    {0x1EB0, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH BREVE AND GRAVE
    {0x1EB1, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH BREVE AND GRAVE
    {0x1EB2, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH BREVE AND HOOK ABOVE
    {0x1EB3, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH BREVE AND HOOK ABOVE
    {0x1EB4, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH BREVE AND TILDE
    {0x1EB5, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH BREVE AND TILDE
    {0x1EB6, "A", true, false, 0, 0},  // LATIN CAPITAL LETTER A WITH BREVE AND DOT BELOW
    {0x1EB7, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH BREVE AND DOT BELOW
    {0x1EB8, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH DOT BELOW
    {0x1EB9, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH DOT BELOW
    {0x1EBA, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH HOOK ABOVE
    {0x1EBB, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH HOOK ABOVE
    {0x1EBC, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH TILDE
    {0x1EBD, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH TILDE
    {0x1EBE, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND ACUTE
    {0x1EBF, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND ACUTE
    {0x1EC0, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND GRAVE
    {0x1EC1, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND GRAVE
    {0x1EC2, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1EC3, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1EC4, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND TILDE
    {0x1EC5, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND TILDE
    {0x1EC6, "E", true, false, 0, 0},  // LATIN CAPITAL LETTER E WITH CIRCUMFLEX AND DOT BELOW
    {0x1EC7, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH CIRCUMFLEX AND DOT BELOW
    {0x1EC8, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH HOOK ABOVE
    {0x1EC9, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH HOOK ABOVE
    {0x1ECA, "I", true, false, 0, 0},  // LATIN CAPITAL LETTER I WITH DOT BELOW
    {0x1ECB, "i", true, false, 1, 0},  // LATIN SMALL LETTER I WITH DOT BELOW
    {0x1ECC, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH DOT BELOW
    {0x1ECD, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH DOT BELOW
    {0x1ECE, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH HOOK ABOVE
    {0x1ECF, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH HOOK ABOVE
    {0x1ED0, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND ACUTE
    {0x1ED1, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND ACUTE
    {0x1ED2, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND GRAVE
    {0x1ED3, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND GRAVE
    {0x1ED4, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1ED5, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND HOOK ABOVE
    {0x1ED6, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND TILDE
    {0x1ED7, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND TILDE
    {0x1ED8, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH CIRCUMFLEX AND DOT BELOW
    {0x1ED9, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH CIRCUMFLEX AND DOT BELOW
    {0x1EDA, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH HORN AND ACUTE
    {0x1EDB, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH HORN AND ACUTE
    {0x1EDC, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH HORN AND GRAVE
    {0x1EDD, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH HORN AND GRAVE
    {0x1EDE, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH HORN AND HOOK ABOVE
    {0x1EDF, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH HORN AND HOOK ABOVE
    {0x1EE0, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH HORN AND TILDE
    {0x1EE1, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH HORN AND TILDE
    {0x1EE2, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH HORN AND DOT BELOW
    {0x1EE3, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH HORN AND DOT BELOW
    {0x1EE4, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH DOT BELOW
    {0x1EE5, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH DOT BELOW
    {0x1EE6, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH HOOK ABOVE
    {0x1EE7, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH HOOK ABOVE
    {0x1EE8, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH HORN AND ACUTE
    {0x1EE9, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH HORN AND ACUTE
    {0x1EEA, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH HORN AND GRAVE
    {0x1EEB, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH HORN AND GRAVE
    {0x1EEC, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH HORN AND HOOK ABOVE
    {0x1EED, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH HORN AND HOOK ABOVE
    {0x1EEE, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH HORN AND TILDE
    {0x1EEF, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH HORN AND TILDE
    {0x1EF0, "U", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH HORN AND DOT BELOW
    {0x1EF1, "u", true, false, 1, 0},  // LATIN SMALL LETTER U WITH HORN AND DOT BELOW
    {0x1EF2, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH GRAVE
    {0x1EF3, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH GRAVE
    {0x1EF4, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH DOT BELOW
    {0x1EF5, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH DOT BELOW
    {0x1EF6, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH HOOK ABOVE
    {0x1EF7, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH HOOK ABOVE
    {0x1EF8, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH TILDE
    {0x1EF9, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH TILDE
    {0x1EFA, "LL", true, false, 0, 0},  // LATIN CAPITAL LETTER MIDDLE-WELSH LL
    {0x1EFB, "ll", true, false, 1, 0},  // LATIN SMALL LETTER MIDDLE-WELSH LL
    {0x1EFC, "V", true, false, 0, 0},  // LATIN CAPITAL LETTER MIDDLE-WELSH V
    {0x1EFD, "v", true, false, 1, 0},  // LATIN SMALL LETTER MIDDLE-WELSH V
    {0x1EFE, "Y", true, false, 0, 0},  // LATIN CAPITAL LETTER Y WITH LOOP
    {0x1EFF, "y", true, false, 1, 0},  // LATIN SMALL LETTER Y WITH LOOP
    {0x1F00, "a", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PSILI
    {0x1F01, "ha", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH DASIA
    {0x1F02, "a", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PSILI AND VARIA
    {0x1F03, "ha", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH DASIA AND VARIA
    {0x1F04, "a", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PSILI AND OXIA
    {0x1F05, "ha", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH DASIA AND OXIA
    {0x1F06, "a", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PSILI AND PERISPOMENI
    {0x1F07, "ha", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH DASIA AND PERISPOMENI
    {0x1F08, "A", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH PSILI
    {0x1F09, "HA", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH DASIA
    {0x1F0A, "A", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH PSILI AND VARIA
    {0x1F0B, "HA", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH DASIA AND VARIA
    {0x1F0C, "A", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH PSILI AND OXIA
    {0x1F0D, "HA", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH DASIA AND OXIA
    {0x1F0E, "A", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH PSILI AND PERISPOMENI
    {0x1F0F, "HA", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH DASIA AND PERISPOMENI
    {0x1F10, "e", false, false, 0, 0},  // GREEK SMALL LETTER EPSILON WITH PSILI
    {0x1F11, "he", false, false, 0, 0},  // GREEK SMALL LETTER EPSILON WITH DASIA
    {0x1F12, "e", false, false, 0, 0},  // GREEK SMALL LETTER EPSILON WITH PSILI AND VARIA
    {0x1F13, "he", false, false, 0, 0},  // GREEK SMALL LETTER EPSILON WITH DASIA AND VARIA
    {0x1F14, "e", false, false, 0, 0},  // GREEK SMALL LETTER EPSILON WITH PSILI AND OXIA
    {0x1F15, "he", false, false, 0, 0},  // GREEK SMALL LETTER EPSILON WITH DASIA AND OXIA
    {0x1F18, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER EPSILON WITH PSILI
    {0x1F19, "HE", false, false, 0, 0},  // GREEK CAPITAL LETTER EPSILON WITH DASIA
    {0x1F1A, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER EPSILON WITH PSILI AND VARIA
    {0x1F1B, "HE", false, false, 0, 0},  // GREEK CAPITAL LETTER EPSILON WITH DASIA AND VARIA
    {0x1F1C, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER EPSILON WITH PSILI AND OXIA
    {0x1F1D, "HE", false, false, 0, 0},  // GREEK CAPITAL LETTER EPSILON WITH DASIA AND OXIA
    {0x1F20, "e", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PSILI
    {0x1F21, "he", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH DASIA
    {0x1F22, "e", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PSILI AND VARIA
    {0x1F23, "he", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH DASIA AND VARIA
    {0x1F24, "e", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PSILI AND OXIA
    {0x1F25, "he", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH DASIA AND OXIA
    {0x1F26, "e", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PSILI AND PERISPOMENI
    {0x1F27, "he", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH DASIA AND PERISPOMENI
    {0x1F28, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH PSILI
    {0x1F29, "HE", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH DASIA
    {0x1F2A, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH PSILI AND VARIA
    {0x1F2B, "HE", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH DASIA AND VARIA
    {0x1F2C, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH PSILI AND OXIA
    {0x1F2D, "HE", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH DASIA AND OXIA
    {0x1F2E, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH PSILI AND PERISPOMENI
    {0x1F2F, "HE", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH DASIA AND PERISPOMENI
    {0x1F30, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH PSILI
    {0x1F31, "hi", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH DASIA
    {0x1F32, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH PSILI AND VARIA
    {0x1F33, "hi", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH DASIA AND VARIA
    {0x1F34, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH PSILI AND OXIA
    {0x1F35, "hi", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH DASIA AND OXIA
    {0x1F36, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH PSILI AND PERISPOMENI
    {0x1F37, "hi", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH DASIA AND PERISPOMENI
    {0x1F38, "I", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH PSILI
    {0x1F39, "HI", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH DASIA
    {0x1F3A, "I", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH PSILI AND VARIA
    {0x1F3B, "HI", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH DASIA AND VARIA
    {0x1F3C, "I", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH PSILI AND OXIA
    {0x1F3D, "HI", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH DASIA AND OXIA
    {0x1F3E, "I", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH PSILI AND PERISPOMENI
    {0x1F3F, "HI", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH DASIA AND PERISPOMENI
    {0x1F40, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMICRON WITH PSILI
    {0x1F41, "ho", false, false, 0, 0},  // GREEK SMALL LETTER OMICRON WITH DASIA
    {0x1F42, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMICRON WITH PSILI AND VARIA
    {0x1F43, "ho", false, false, 0, 0},  // GREEK SMALL LETTER OMICRON WITH DASIA AND VARIA
    {0x1F44, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMICRON WITH PSILI AND OXIA
    {0x1F45, "ho", false, false, 0, 0},  // GREEK SMALL LETTER OMICRON WITH DASIA AND OXIA
    {0x1F48, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMICRON WITH PSILI
    {0x1F49, "HO", false, false, 0, 0},  // GREEK CAPITAL LETTER OMICRON WITH DASIA
    {0x1F4A, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMICRON WITH PSILI AND VARIA
    {0x1F4B, "HO", false, false, 0, 0},  // GREEK CAPITAL LETTER OMICRON WITH DASIA AND VARIA
    {0x1F4C, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMICRON WITH PSILI AND OXIA
    {0x1F4D, "HO", false, false, 0, 0},  // GREEK CAPITAL LETTER OMICRON WITH DASIA AND OXIA
    {0x1F50, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH PSILI
    {0x1F51, "hy", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH DASIA
    {0x1F52, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH PSILI AND VARIA
    {0x1F53, "hy", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH DASIA AND VARIA
    {0x1F54, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH PSILI AND OXIA
    {0x1F55, "hy", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH DASIA AND OXIA
    {0x1F56, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH PSILI AND PERISPOMENI
    {0x1F57, "hy", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH DASIA AND PERISPOMENI
    {0x1F59, "HY", false, false, 0, 0},  // GREEK CAPITAL LETTER UPSILON WITH DASIA
    {0x1F5B, "HY", false, false, 0, 0},  // GREEK CAPITAL LETTER UPSILON WITH DASIA AND VARIA
    {0x1F5D, "HY", false, false, 0, 0},  // GREEK CAPITAL LETTER UPSILON WITH DASIA AND OXIA
    {0x1F5F, "HY", false, false, 0, 0},  // GREEK CAPITAL LETTER UPSILON WITH DASIA AND PERISPOMENI
    {0x1F60, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PSILI
    {0x1F61, "ho", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH DASIA
    {0x1F62, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PSILI AND VARIA
    {0x1F63, "ho", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH DASIA AND VARIA
    {0x1F64, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PSILI AND OXIA
    {0x1F65, "ho", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH DASIA AND OXIA
    {0x1F66, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PSILI AND PERISPOMENI
    {0x1F67, "ho", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH DASIA AND PERISPOMENI
    {0x1F68, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH PSILI
    {0x1F69, "HO", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH DASIA
    {0x1F6A, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH PSILI AND VARIA
    {0x1F6B, "HO", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH DASIA AND VARIA
    {0x1F6C, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH PSILI AND OXIA
    {0x1F6D, "HO", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH DASIA AND OXIA
    {0x1F6E, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH PSILI AND PERISPOMENI
    {0x1F6F, "HO", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH DASIA AND PERISPOMENI
    {0x1F70, "a", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH VARIA
    {0x1F71, "a", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH OXIA
    {0x1F72, "e", false, false, 0, 0},  // GREEK SMALL LETTER EPSILON WITH VARIA
    {0x1F73, "e", false, false, 0, 0},  // GREEK SMALL LETTER EPSILON WITH OXIA
    {0x1F74, "e", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH VARIA
    {0x1F75, "e", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH OXIA
    {0x1F76, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH VARIA
    {0x1F77, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH OXIA
    {0x1F78, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMICRON WITH VARIA
    {0x1F79, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMICRON WITH OXIA
    {0x1F7A, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH VARIA
    {0x1F7B, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH OXIA
    {0x1F7C, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH VARIA
    {0x1F7D, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH OXIA
    {0x1F80, "ai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PSILI AND YPOGEGRAMMENI
    {0x1F81, "hai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH DASIA AND YPOGEGRAMMENI
    {0x1F82, "ai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PSILI AND VARIA AND YPOGEGRAMMENI
    {0x1F83, "hai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH DASIA AND VARIA AND YPOGEGRAMMENI
    {0x1F84, "ai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PSILI AND OXIA AND YPOGEGRAMMENI
    {0x1F85, "hai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH DASIA AND OXIA AND YPOGEGRAMMENI
    {0x1F86, "ai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PSILI AND PERISPOMENI AND YPOGEGRAMMENI
    {0x1F87, "hai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH DASIA AND PERISPOMENI AND YPOGEGRAMMENI
    {0x1F88, "AI", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH PSILI AND PROSGEGRAMMENI
    {0x1F89, "HAI", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH DASIA AND PROSGEGRAMMENI
    {0x1F8A, "AI", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH PSILI AND VARIA AND PROSGEGRAMMENI
    {0x1F8B, "HAI", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH DASIA AND VARIA AND PROSGEGRAMMENI
    {0x1F8C, "AI", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH PSILI AND OXIA AND PROSGEGRAMMENI
    {0x1F8D, "HAI", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH DASIA AND OXIA AND PROSGEGRAMMENI
    {0x1F8E, "AI", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH PSILI AND PERISPOMENI AND PROSGEGRAMMENI
    {0x1F8F, "HAI", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH DASIA AND PERISPOMENI AND PROSGEGRAMMENI
    {0x1F90, "ei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PSILI AND YPOGEGRAMMENI
    {0x1F91, "hei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH DASIA AND YPOGEGRAMMENI
    {0x1F92, "ei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PSILI AND VARIA AND YPOGEGRAMMENI
    {0x1F93, "hei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH DASIA AND VARIA AND YPOGEGRAMMENI
    {0x1F94, "ei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PSILI AND OXIA AND YPOGEGRAMMENI
    {0x1F95, "hei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH DASIA AND OXIA AND YPOGEGRAMMENI
    {0x1F96, "ei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PSILI AND PERISPOMENI AND YPOGEGRAMMENI
    {0x1F97, "hei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH DASIA AND PERISPOMENI AND YPOGEGRAMMENI
    {0x1F98, "EI", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH PSILI AND PROSGEGRAMMENI
    {0x1F99, "HEI", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH DASIA AND PROSGEGRAMMENI
    {0x1F9A, "EI", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH PSILI AND VARIA AND PROSGEGRAMMENI
    {0x1F9B, "HEI", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH DASIA AND VARIA AND PROSGEGRAMMENI
    {0x1F9C, "EI", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH PSILI AND OXIA AND PROSGEGRAMMENI
    {0x1F9D, "HEI", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH DASIA AND OXIA AND PROSGEGRAMMENI
    {0x1F9E, "EI", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH PSILI AND PERISPOMENI AND PROSGEGRAMMENI
    {0x1F9F, "HEI", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH DASIA AND PERISPOMENI AND PROSGEGRAMMENI
    {0x1FA0, "oi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PSILI AND YPOGEGRAMMENI
    {0x1FA1, "hoi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH DASIA AND YPOGEGRAMMENI
    {0x1FA2, "oi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PSILI AND VARIA AND YPOGEGRAMMENI
    {0x1FA3, "hoi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH DASIA AND VARIA AND YPOGEGRAMMENI
    {0x1FA4, "oi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PSILI AND OXIA AND YPOGEGRAMMENI
    {0x1FA5, "hoi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH DASIA AND OXIA AND YPOGEGRAMMENI
    {0x1FA6, "oi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PSILI AND PERISPOMENI AND YPOGEGRAMMENI
    {0x1FA7, "hoi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH DASIA AND PERISPOMENI AND YPOGEGRAMMENI
    {0x1FA8, "OI", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH PSILI AND PROSGEGRAMMENI
    {0x1FA9, "HOI", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH DASIA AND PROSGEGRAMMENI
    {0x1FAA, "OI", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH PSILI AND VARIA AND PROSGEGRAMMENI
    {0x1FAB, "HOI", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH DASIA AND VARIA AND PROSGEGRAMMENI
    {0x1FAC, "OI", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH PSILI AND OXIA AND PROSGEGRAMMENI
    {0x1FAD, "HOI", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH DASIA AND OXIA AND PROSGEGRAMMENI
    {0x1FAE, "OI", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH PSILI AND PERISPOMENI AND PROSGEGRAMMENI
    {0x1FAF, "HOI", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH DASIA AND PERISPOMENI AND PROSGEGRAMMENI
    {0x1FB0, "a", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH VRACHY
    {0x1FB1, "a", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH MACRON
    {0x1FB2, "ai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH VARIA AND YPOGEGRAMMENI
    {0x1FB3, "ai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH YPOGEGRAMMENI
    {0x1FB4, "ai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH OXIA AND YPOGEGRAMMENI
    {0x1FB6, "a", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PERISPOMENI
    {0x1FB7, "ai", false, false, 0, 0},  // GREEK SMALL LETTER ALPHA WITH PERISPOMENI AND YPOGEGRAMMENI
    {0x1FB8, "A", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH VRACHY
    {0x1FB9, "A", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH MACRON
    {0x1FBA, "A", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH VARIA
    {0x1FBB, "A", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH OXIA
    {0x1FBC, "AI", false, false, 0, 0},  // GREEK CAPITAL LETTER ALPHA WITH PROSGEGRAMMENI
    {0x1FBE, "i", false, false, 0, 0},  // GREEK PROSGEGRAMMENI
    {0x1FC1, "\?\?", false, false, 0, 0},  // GREEK DIALYTIKA AND PERISPOMENI
    {0x1FC2, "ei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH VARIA AND YPOGEGRAMMENI
    {0x1FC3, "ei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH YPOGEGRAMMENI
    {0x1FC4, "ei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH OXIA AND YPOGEGRAMMENI
    {0x1FC6, "e", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PERISPOMENI
    {0x1FC7, "ei", false, false, 0, 0},  // GREEK SMALL LETTER ETA WITH PERISPOMENI AND YPOGEGRAMMENI
    {0x1FC8, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER EPSILON WITH VARIA
    {0x1FC9, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER EPSILON WITH OXIA
    {0x1FCA, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH VARIA
    {0x1FCB, "E", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH OXIA
    {0x1FCC, "EI", false, false, 0, 0},  // GREEK CAPITAL LETTER ETA WITH PROSGEGRAMMENI
    {0x1FCF, "\?\?", false, false, 0, 0},  // GREEK PSILI AND PERISPOMENI
    {0x1FD0, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH VRACHY
    {0x1FD1, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH MACRON
    {0x1FD2, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH DIALYTIKA AND VARIA
    {0x1FD3, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH DIALYTIKA AND OXIA
    {0x1FD6, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH PERISPOMENI
    {0x1FD7, "i", false, false, 0, 0},  // GREEK SMALL LETTER IOTA WITH DIALYTIKA AND PERISPOMENI
    {0x1FD8, "I", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH VRACHY
    {0x1FD9, "I", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH MACRON
    {0x1FDA, "I", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH VARIA
    {0x1FDB, "I", false, false, 0, 0},  // GREEK CAPITAL LETTER IOTA WITH OXIA
    {0x1FDF, "\?\?", false, false, 0, 0},  // GREEK DASIA AND PERISPOMENI
    {0x1FE0, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH VRACHY
    {0x1FE1, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH MACRON
    {0x1FE2, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH DIALYTIKA AND VARIA
    {0x1FE3, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH DIALYTIKA AND OXIA
    {0x1FE4, "r", false, false, 0, 0},  // GREEK SMALL LETTER RHO WITH PSILI
    {0x1FE5, "rh", false, false, 0, 0},  // GREEK SMALL LETTER RHO WITH DASIA
    {0x1FE6, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH PERISPOMENI
    {0x1FE7, "y", false, false, 0, 0},  // GREEK SMALL LETTER UPSILON WITH DIALYTIKA AND PERISPOMENI
    {0x1FE8, "Y", false, false, 0, 0},  // GREEK CAPITAL LETTER UPSILON WITH VRACHY
    {0x1FE9, "Y", false, false, 0, 0},  // GREEK CAPITAL LETTER UPSILON WITH MACRON
    {0x1FEA, "Y", false, false, 0, 0},  // GREEK CAPITAL LETTER UPSILON WITH VARIA
    {0x1FEB, "Y", false, false, 0, 0},  // GREEK CAPITAL LETTER UPSILON WITH OXIA
    {0x1FEC, "RH", false, false, 0, 0},  // GREEK CAPITAL LETTER RHO WITH DASIA
    {0x1FF2, "oi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH VARIA AND YPOGEGRAMMENI
    {0x1FF3, "oi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH YPOGEGRAMMENI
    {0x1FF4, "oi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH OXIA AND YPOGEGRAMMENI
    {0x1FF6, "o", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PERISPOMENI
    {0x1FF7, "oi", false, false, 0, 0},  // GREEK SMALL LETTER OMEGA WITH PERISPOMENI AND YPOGEGRAMMENI
    {0x1FF8, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMICRON WITH VARIA
    {0x1FF9, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMICRON WITH OXIA
    {0x1FFA, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH VARIA
    {0x1FFB, "O", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH OXIA
    {0x1FFC, "OI", false, false, 0, 0},  // GREEK CAPITAL LETTER OMEGA WITH PROSGEGRAMMENI
    {0x2000, " ", false, false, 0, 0},  // EN QUAD
    {0x2001, " ", false, false, 0, 0},  // EM QUAD
    {0x2002, " ", false, false, 0, 0},  // EN SPACE
    {0x2003, " ", false, false, 0, 0},  // EM SPACE
    {0x2004, " ", false, false, 0, 0},  // THREE-PER-EM SPACE
    {0x2005, " ", false, false, 0, 0},  // FOUR-PER-EM SPACE
    {0x2006, " ", false, false, 0, 0},  // SIX-PER-EM SPACE
    {0x2007, " ", false, false, 0, 0},  // FIGURE SPACE
    {0x2008, " ", false, false, 0, 0},  // PUNCTUATION SPACE
    {0x2009, " ", false, false, 0, 0},  // THIN SPACE
    {0x200A, " ", false, false, 0, 0},  // HAIR SPACE
    {0x2010, "-", false, false, 0, 0},  // HYPHEN
    {0x2011, "-", false, false, 0, 0},  // NON-BREAKING HYPHEN
    {0x2012, "-", false, false, 0, 0},  // FIGURE DASH
    {0x2013, "-", false, false, 0, 0},  // EN DASH
    {0x2014, "-", false, false, 0, 0},  // EM DASH
    {0x2015, "-", false, false, 0, 0},  // HORIZONTAL BAR
    {0x2016, "||", false, false, 0, 0},  // DOUBLE VERTICAL LINE
    {0x2018, "'", false, false, 0, 0},  // LEFT SINGLE QUOTATION MARK
    {0x2019, "'", false, false, 0, 0},  // RIGHT SINGLE QUOTATION MARK
    {0x201A, ",", false, false, 0, 0},  // SINGLE LOW-9 QUOTATION MARK
    {0x201B, "'", false, false, 0, 0},  // SINGLE HIGH-REVERSED-9 QUOTATION MARK
    {0x201C, "\"", false, false, 0, 0},  // LEFT DOUBLE QUOTATION MARK
    {0x201D, "\"", false, false, 0, 0},  // RIGHT DOUBLE QUOTATION MARK
    {0x201E, ",,", false, false, 0, 0},  // DOUBLE LOW-9 QUOTATION MARK
    {0x201F, "\"", false, false, 0, 0},  // DOUBLE HIGH-REVERSED-9 QUOTATION MARK
    {0x2024, ".", false, false, 0, 0},  // ONE DOT LEADER
    {0x2025, "..", false, false, 0, 0},  // TWO DOT LEADER
    {0x2026, "...", false, false, 0, 0},  // HORIZONTAL ELLIPSIS
    {0x2032, "'", false, false, 0, 0},  // PRIME
    {0x2033, "\"", false, false, 0, 0},  // DOUBLE PRIME
    {0x2039, "<", false, false, 0, 0},  // SINGLE LEFT-POINTING ANGLE QUOTATION MARK
    {0x203A, ">", false, false, 0, 0},  // SINGLE RIGHT-POINTING ANGLE QUOTATION MARK
    {0x203C, "!!", false, false, 0, 0},  // DOUBLE EXCLAMATION MARK
    {0x2044, "/", false, false, 0, 0},  // FRACTION SLASH
    {0x2045, "[", false, false, 0, 0},  // LEFT SQUARE BRACKET WITH QUILL
    {0x2046, "]", false, false, 0, 0},  // RIGHT SQUARE BRACKET WITH QUILL
    {0x2047, "\?\?", false, false, 0, 0},  // DOUBLE QUESTION MARK
    {0x2048, "\?!", false, false, 0, 0},  // QUESTION EXCLAMATION MARK
    {0x2049, "!\?", false, false, 0, 0},  // EXCLAMATION QUESTION MARK
    {0x204E, "*", false, false, 0, 0},  // LOW ASTERISK
    {0x205F, " ", false, false, 0, 0},  // MEDIUM MATHEMATICAL SPACE
    {0x2071, "\?", true, false, 0, 0},  // SUPERSCRIPT LATIN SMALL LETTER I
    {0x207F, "\?", true, false, 0, 0},  // SUPERSCRIPT LATIN SMALL LETTER N
    {0x2090, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER A
    {0x2091, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER E
    {0x2092, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER O
    {0x2093, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER X
    {0x2094, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER SCHWA
    {0x2095, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER H
    {0x2096, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER K
    {0x2097, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER L
    {0x2098, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER M
    {0x2099, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER N
    {0x209A, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER P
    {0x209B, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER S
    {0x209C, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER T
    {0x20A0, "CE", false, false, 0, 0},  // EURO-CURRENCY SIGN
    {0x20A2, "Cr", false, false, 0, 0},  // CRUZEIRO SIGN
    {0x20A3, "Fr.", false, false, 0, 0},  // FRENCH FRANC SIGN
    {0x20A4, "L.", false, false, 0, 0},  // LIRA SIGN
    {0x20A7, "Pts", false, false, 0, 0},  // PESETA SIGN
    {0x20B9, "Rs", false, false, 0, 0},  // INDIAN RUPEE SIGN
    {0x20BA, "TL", false, false, 0, 0},  // TURKISH LIRA SIGN
    {0x2100, "a/c", false, false, 0, 0},  // ACCOUNT OF
    {0x2101, "a/s", false, false, 0, 0},  // ADDRESSED TO THE SUBJECT
    {0x2102, "C", false, false, 0, 0},  // DOUBLE-STRUCK CAPITAL C
    {0x2105, "c/o", false, false, 0, 0},  // CARE OF
    {0x2106, "c/u", false, false, 0, 0},  // CADA UNA
    {0x210A, "g", false, false, 0, 0},  // SCRIPT SMALL G
    {0x210B, "H", false, false, 0, 0},  // SCRIPT CAPITAL H
    {0x210C, "x", false, false, 0, 0},  // BLACK-LETTER CAPITAL H
    {0x210D, "H", false, false, 0, 0},  // DOUBLE-STRUCK CAPITAL H
    {0x210E, "h", false, false, 0, 0},  // PLANCK CONSTANT
    {0x2110, "I", false, false, 0, 0},  // SCRIPT CAPITAL I
    {0x2111, "I", false, false, 0, 0},  // BLACK-LETTER CAPITAL I
    {0x2112, "L", false, false, 0, 0},  // SCRIPT CAPITAL L
    {0x2113, "l", false, false, 0, 0},  // SCRIPT SMALL L
    {0x2115, "N", false, false, 0, 0},  // DOUBLE-STRUCK CAPITAL N
    {0x2116, "No", false, false, 0, 0},  // NUMERO SIGN
    {0x2117, "(P)", false, false, 0, 0},  // SOUND RECORDING COPYRIGHT
    {0x2118, "P", false, false, 0, 0},  // SCRIPT CAPITAL P
    {0x2119, "P", false, false, 0, 0},  // DOUBLE-STRUCK CAPITAL P
    {0x211A, "Q", false, false, 0, 0},  // DOUBLE-STRUCK CAPITAL Q
    {0x211B, "R", false, false, 0, 0},  // SCRIPT CAPITAL R
    {0x211C, "R", false, false, 0, 0},  // BLACK-LETTER CAPITAL R
    {0x211D, "R", false, false, 0, 0},  // DOUBLE-STRUCK CAPITAL R
    {0x211E, "Rx", false, false, 0, 0},  // PRESCRIPTION TAKE
    {0x2121, "TEL", false, false, 0, 0},  // TELEPHONE SIGN
    {0x2124, "Z", false, false, 0, 0},  // DOUBLE-STRUCK CAPITAL Z
    {0x2126, "O", true, false, 11, 6},  // OHM SIGN
    {0x2128, "Z", false, false, 0, 0},  // BLACK-LETTER CAPITAL Z
    {0x212A, "K", true, false, 0, 0},  // KELVIN SIGN
    {0x212B, "A", true, false, 0, 0},  // ANGSTROM SIGN
    {0x212C, "B", false, false, 0, 0},  // SCRIPT CAPITAL B
    {0x212D, "C", false, false, 0, 0},  // BLACK-LETTER CAPITAL C
    {0x212F, "e", false, false, 0, 0},  // SCRIPT SMALL E
    {0x2130, "E", false, false, 0, 0},  // SCRIPT CAPITAL E
    {0x2131, "F", false, false, 0, 0},  // SCRIPT CAPITAL F
    {0x2132, "\?", true, false, 0, 0},  // TURNED CAPITAL F
    {0x2133, "M", false, false, 0, 0},  // SCRIPT CAPITAL M
    {0x2134, "o", false, false, 0, 0},  // SCRIPT SMALL O
    {0x2139, "i", false, false, 0, 0},  // INFORMATION SOURCE
    {0x213B, "FAX", false, false, 0, 0},  // FACSIMILE SIGN
    {0x2145, "D", false, false, 0, 0},  // DOUBLE-STRUCK ITALIC CAPITAL D
    {0x2146, "d", false, false, 0, 0},  // DOUBLE-STRUCK ITALIC SMALL D
    {0x2147, "e", false, false, 0, 0},  // DOUBLE-STRUCK ITALIC SMALL E
    {0x2148, "i", false, false, 0, 0},  // DOUBLE-STRUCK ITALIC SMALL I
    {0x2149, "j", false, false, 0, 0},  // DOUBLE-STRUCK ITALIC SMALL J
    {0x214E, "\?", true, false, 1, 0},  // TURNED SMALL F
    {0x2150, " 1/7", false, false, 0, 0},  // VULGAR FRACTION ONE SEVENTH
    {0x2151, " 1/9", false, false, 0, 0},  // VULGAR FRACTION ONE NINTH
    {0x2152, " 1/10", false, false, 0, 0},  // VULGAR FRACTION ONE TENTH
    {0x2153, " 1/3", false, false, 0, 0},  // VULGAR FRACTION ONE THIRD
    {0x2154, " 2/3", false, false, 0, 0},  // VULGAR FRACTION TWO THIRDS
    {0x2155, " 1/5", false, false, 0, 0},  // VULGAR FRACTION ONE FIFTH
    {0x2156, " 2/5", false, false, 0, 0},  // VULGAR FRACTION TWO FIFTHS
    {0x2157, " 3/5", false, false, 0, 0},  // VULGAR FRACTION THREE FIFTHS
    {0x2158, " 4/5", false, false, 0, 0},  // VULGAR FRACTION FOUR FIFTHS
    {0x2159, " 1/6", false, false, 0, 0},  // VULGAR FRACTION ONE SIXTH
    {0x215A, " 5/6", false, false, 0, 0},  // VULGAR FRACTION FIVE SIXTHS
    {0x215B, " 1/8", false, false, 0, 0},  // VULGAR FRACTION ONE EIGHTH
    {0x215C, " 3/8", false, false, 0, 0},  // VULGAR FRACTION THREE EIGHTHS
    {0x215D, " 5/8", false, false, 0, 0},  // VULGAR FRACTION FIVE EIGHTHS
    {0x215E, " 7/8", false, false, 0, 0},  // VULGAR FRACTION SEVEN EIGHTHS
    {0x215F, " 1/", false, false, 0, 0},  // FRACTION NUMERATOR ONE
    {0x2160, "I", true, false, 0, 0},  // ROMAN NUMERAL ONE
    {0x2161, "II", true, false, 0, 0},  // ROMAN NUMERAL TWO
    {0x2162, "III", true, false, 0, 0},  // ROMAN NUMERAL THREE
    {0x2163, "IV", true, false, 0, 0},  // ROMAN NUMERAL FOUR
    {0x2164, "V", true, false, 0, 0},  // ROMAN NUMERAL FIVE
    {0x2165, "VI", true, false, 0, 0},  // ROMAN NUMERAL SIX
    {0x2166, "VII", true, false, 0, 0},  // ROMAN NUMERAL SEVEN
    {0x2167, "VIII", true, false, 0, 0},  // ROMAN NUMERAL EIGHT
    {0x2168, "IX", true, false, 0, 0},  // ROMAN NUMERAL NINE
    {0x2169, "X", true, false, 0, 0},  // ROMAN NUMERAL TEN
    {0x216A, "XI", true, false, 0, 0},  // ROMAN NUMERAL ELEVEN
    {0x216B, "XII", true, false, 0, 0},  // ROMAN NUMERAL TWELVE
    {0x216C, "L", true, false, 0, 0},  // ROMAN NUMERAL FIFTY
    {0x216D, "C", true, false, 0, 0},  // ROMAN NUMERAL ONE HUNDRED
    {0x216E, "D", true, false, 0, 0},  // ROMAN NUMERAL FIVE HUNDRED
    {0x216F, "M", true, false, 0, 0},  // ROMAN NUMERAL ONE THOUSAND
    {0x2170, "i", true, false, 0, 0},  // SMALL ROMAN NUMERAL ONE
    {0x2171, "ii", true, false, 0, 0},  // SMALL ROMAN NUMERAL TWO
    {0x2172, "iii", true, false, 0, 0},  // SMALL ROMAN NUMERAL THREE
    {0x2173, "iv", true, false, 0, 0},  // SMALL ROMAN NUMERAL FOUR
    {0x2174, "v", true, false, 0, 0},  // SMALL ROMAN NUMERAL FIVE
    {0x2175, "vi", true, false, 0, 0},  // SMALL ROMAN NUMERAL SIX
    {0x2176, "vii", true, false, 0, 0},  // SMALL ROMAN NUMERAL SEVEN
    {0x2177, "viii", true, false, 0, 0},  // SMALL ROMAN NUMERAL EIGHT
    {0x2178, "ix", true, false, 0, 0},  // SMALL ROMAN NUMERAL NINE
    {0x2179, "x", true, false, 0, 0},  // SMALL ROMAN NUMERAL TEN
    {0x217A, "xi", true, false, 0, 0},  // SMALL ROMAN NUMERAL ELEVEN
    {0x217B, "xii", true, false, 0, 0},  // SMALL ROMAN NUMERAL TWELVE
    {0x217C, "l", true, false, 0, 0},  // SMALL ROMAN NUMERAL FIFTY
    {0x217D, "c", true, false, 0, 0},  // SMALL ROMAN NUMERAL ONE HUNDRED
    {0x217E, "d", true, false, 0, 0},  // SMALL ROMAN NUMERAL FIVE HUNDRED
    {0x217F, "m", true, false, 0, 0},  // SMALL ROMAN NUMERAL ONE THOUSAND
    {0x2180, "\?", true, false, 0, 0},  // ROMAN NUMERAL ONE THOUSAND C D
    {0x2181, "\?", true, false, 0, 0},  // ROMAN NUMERAL FIVE THOUSAND
    {0x2182, "\?", true, false, 0, 0},  // ROMAN NUMERAL TEN THOUSAND
    {0x2183, "\?", true, false, 0, 0},  // ROMAN NUMERAL REVERSED ONE HUNDRED
    {0x2184, "\?", true, false, 1, 0},  // LATIN SMALL LETTER REVERSED C
    {0x2185, "\?", true, false, 0, 0},  // ROMAN NUMERAL SIX LATE FORM
    {0x2186, "\?", true, false, 0, 0},  // ROMAN NUMERAL FIFTY EARLY FORM
    {0x2187, "\?", true, false, 0, 0},  // ROMAN NUMERAL FIFTY THOUSAND
    {0x2188, "\?", true, false, 0, 0},  // ROMAN NUMERAL ONE HUNDRED THOUSAND
    {0x2189, " 0/3", false, false, 0, 0},  // VULGAR FRACTION ZERO THIRDS
    {0x2C60, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH DOUBLE BAR
    {0x2C61, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH DOUBLE BAR
    {0x2C62, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH MIDDLE TILDE
    {0x2C63, "P", true, false, 0, 0},  // LATIN CAPITAL LETTER P WITH STROKE
    {0x2C64, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH TAIL
    {0x2C65, "a", true, false, 1, 0},  // LATIN SMALL LETTER A WITH STROKE
    {0x2C66, "t", true, false, 1, 0},  // LATIN SMALL LETTER T WITH DIAGONAL STROKE
    {0x2C67, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH DESCENDER
    {0x2C68, "h", true, false, 1, 0},  // LATIN SMALL LETTER H WITH DESCENDER
    {0x2C69, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH DESCENDER
    {0x2C6A, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH DESCENDER
    {0x2C6B, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH DESCENDER
    {0x2C6C, "z", true, false, 1, 0},  // LATIN SMALL LETTER Z WITH DESCENDER
    {0x2C6D, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER ALPHA
    {0x2C6E, "M", true, false, 0, 0},  // LATIN CAPITAL LETTER M WITH HOOK
    {0x2C6F, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TURNED A
    {0x2C70, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TURNED ALPHA
    {0x2C71, "v", true, false, 1, 0},  // LATIN SMALL LETTER V WITH RIGHT HOOK
    {0x2C72, "W", true, false, 0, 0},  // LATIN CAPITAL LETTER W WITH HOOK
    {0x2C73, "w", true, false, 1, 0},  // LATIN SMALL LETTER W WITH HOOK
    {0x2C74, "v", true, false, 1, 0},  // LATIN SMALL LETTER V WITH CURL
    {0x2C75, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER HALF H
    {0x2C76, "\?", true, false, 1, 0},  // LATIN SMALL LETTER HALF H
    {0x2C77, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TAILLESS PHI
    {0x2C78, "e", true, false, 1, 0},  // LATIN SMALL LETTER E WITH NOTCH
    {0x2C79, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED R WITH TAIL
    {0x2C7A, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH LOW RING INSIDE
    {0x2C7B, "\?", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL TURNED E
    {0x2C7C, "\?", true, false, 0, 0},  // LATIN SUBSCRIPT SMALL LETTER J
    {0x2C7D, "\?", true, false, 0, 0},  // MODIFIER LETTER CAPITAL V
    {0x2C7E, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH SWASH TAIL
    {0x2C7F, "Z", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH SWASH TAIL
    {0xA722, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER EGYPTOLOGICAL ALEF
    {0xA723, "\?", true, false, 1, 0},  // LATIN SMALL LETTER EGYPTOLOGICAL ALEF
    {0xA724, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER EGYPTOLOGICAL AIN
    {0xA725, "\?", true, false, 1, 0},  // LATIN SMALL LETTER EGYPTOLOGICAL AIN
    {0xA726, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER HENG
    {0xA727, "\?", true, false, 1, 0},  // LATIN SMALL LETTER HENG
    {0xA728, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TZ
    {0xA729, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TZ
    {0xA72A, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TRESILLO
    {0xA72B, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TRESILLO
    {0xA72C, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER CUATRILLO
    {0xA72D, "\?", true, false, 1, 0},  // LATIN SMALL LETTER CUATRILLO
    {0xA72E, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER CUATRILLO WITH COMMA
    {0xA72F, "\?", true, false, 1, 0},  // LATIN SMALL LETTER CUATRILLO WITH COMMA
    {0xA730, "F", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL F
    {0xA731, "S", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL S
    {0xA732, "AA", true, false, 0, 0},  // LATIN CAPITAL LETTER AA
    {0xA733, "aa", true, false, 1, 0},  // LATIN SMALL LETTER AA
    {0xA734, "AO", true, false, 0, 0},  // LATIN CAPITAL LETTER AO
    {0xA735, "ao", true, false, 1, 0},  // LATIN SMALL LETTER AO
    {0xA736, "AU", true, false, 0, 0},  // LATIN CAPITAL LETTER AU
    {0xA737, "au", true, false, 1, 0},  // LATIN SMALL LETTER AU
    {0xA738, "AV", true, false, 0, 0},  // LATIN CAPITAL LETTER AV
    {0xA739, "av", true, false, 1, 0},  // LATIN SMALL LETTER AV
    {0xA73A, "AV", true, false, 0, 0},  // LATIN CAPITAL LETTER AV WITH HORIZONTAL BAR
    {0xA73B, "av", true, false, 1, 0},  // LATIN SMALL LETTER AV WITH HORIZONTAL BAR
    {0xA73C, "AY", true, false, 0, 0},  // LATIN CAPITAL LETTER AY
    {0xA73D, "ay", true, false, 1, 0},  // LATIN SMALL LETTER AY
    {0xA73E, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER REVERSED C WITH DOT
    {0xA73F, "\?", true, false, 1, 0},  // LATIN SMALL LETTER REVERSED C WITH DOT
    {0xA740, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH STROKE
    {0xA741, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH STROKE
    {0xA742, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH DIAGONAL STROKE
    {0xA743, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH DIAGONAL STROKE
    {0xA744, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH STROKE AND DIAGONAL STROKE
    {0xA745, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH STROKE AND DIAGONAL STROKE
    {0xA746, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER BROKEN L
    {0xA747, "l", true, false, 1, 0},  // LATIN SMALL LETTER BROKEN L
    {0xA748, "L", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH HIGH STROKE
    {0xA749, "l", true, false, 1, 0},  // LATIN SMALL LETTER L WITH HIGH STROKE
    {0xA74A, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH LONG STROKE OVERLAY
    {0xA74B, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH LONG STROKE OVERLAY
    {0xA74C, "O", true, false, 0, 0},  // LATIN CAPITAL LETTER O WITH LOOP
    {0xA74D, "o", true, false, 1, 0},  // LATIN SMALL LETTER O WITH LOOP
    {0xA74E, "OO", true, false, 0, 0},  // LATIN CAPITAL LETTER OO
    {0xA74F, "oo", true, false, 1, 0},  // LATIN SMALL LETTER OO
    {0xA750, "P", true, false, 0, 0},  // LATIN CAPITAL LETTER P WITH STROKE THROUGH DESCENDER
    {0xA751, "p", true, false, 1, 0},  // LATIN SMALL LETTER P WITH STROKE THROUGH DESCENDER
    {0xA752, "P", true, false, 0, 0},  // LATIN CAPITAL LETTER P WITH FLOURISH
    {0xA753, "p", true, false, 1, 0},  // LATIN SMALL LETTER P WITH FLOURISH
    {0xA754, "P", true, false, 0, 0},  // LATIN CAPITAL LETTER P WITH SQUIRREL TAIL
    {0xA755, "p", true, false, 1, 0},  // LATIN SMALL LETTER P WITH SQUIRREL TAIL
    {0xA756, "Q", true, false, 0, 0},  // LATIN CAPITAL LETTER Q WITH STROKE THROUGH DESCENDER
    {0xA757, "q", true, false, 1, 0},  // LATIN SMALL LETTER Q WITH STROKE THROUGH DESCENDER
    {0xA758, "Q", true, false, 0, 0},  // LATIN CAPITAL LETTER Q WITH DIAGONAL STROKE
    {0xA759, "q", true, false, 1, 0},  // LATIN SMALL LETTER Q WITH DIAGONAL STROKE
    {0xA75A, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER R ROTUNDA
    {0xA75B, "\?", true, false, 1, 0},  // LATIN SMALL LETTER R ROTUNDA
    {0xA75C, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER RUM ROTUNDA
    {0xA75D, "\?", true, false, 1, 0},  // LATIN SMALL LETTER RUM ROTUNDA
    {0xA75E, "V", true, false, 0, 0},  // LATIN CAPITAL LETTER V WITH DIAGONAL STROKE
    {0xA75F, "v", true, false, 1, 0},  // LATIN SMALL LETTER V WITH DIAGONAL STROKE
    {0xA760, "VY", true, false, 0, 0},  // LATIN CAPITAL LETTER VY
    {0xA761, "vy", true, false, 1, 0},  // LATIN SMALL LETTER VY
    {0xA762, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER VISIGOTHIC Z
    {0xA763, "\?", true, false, 1, 0},  // LATIN SMALL LETTER VISIGOTHIC Z
    {0xA764, "TH", true, false, 0, 0},  // LATIN CAPITAL LETTER THORN WITH STROKE
    {0xA765, "th", true, false, 1, 0},  // LATIN SMALL LETTER THORN WITH STROKE
    {0xA766, "TH", true, false, 0, 0},  // LATIN CAPITAL LETTER THORN WITH STROKE THROUGH DESCENDER
    {0xA767, "th", true, false, 1, 0},  // LATIN SMALL LETTER THORN WITH STROKE THROUGH DESCENDER
    {0xA768, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER VEND
    {0xA769, "\?", true, false, 1, 0},  // LATIN SMALL LETTER VEND
    {0xA76A, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER ET
    {0xA76B, "\?", true, false, 1, 0},  // LATIN SMALL LETTER ET
    {0xA76C, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER IS
    {0xA76D, "\?", true, false, 1, 0},  // LATIN SMALL LETTER IS
    {0xA76E, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER CON
    {0xA76F, "\?", true, false, 1, 0},  // LATIN SMALL LETTER CON
    {0xA770, "\?", true, false, 0, 0},  // MODIFIER LETTER US
    {0xA771, "d", true, false, 1, 0},  // LATIN SMALL LETTER DUM
    {0xA772, "l", true, false, 1, 0},  // LATIN SMALL LETTER LUM
    {0xA773, "m", true, false, 1, 0},  // LATIN SMALL LETTER MUM
    {0xA774, "n", true, false, 1, 0},  // LATIN SMALL LETTER NUM
    {0xA775, "r", true, false, 1, 0},  // LATIN SMALL LETTER RUM
    {0xA776, "R", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL RUM
    {0xA777, "t", true, false, 1, 0},  // LATIN SMALL LETTER TUM
    {0xA778, "\?", true, false, 1, 0},  // LATIN SMALL LETTER UM
    {0xA779, "D", true, false, 0, 0},  // LATIN CAPITAL LETTER INSULAR D
    {0xA77A, "d", true, false, 1, 0},  // LATIN SMALL LETTER INSULAR D
    {0xA77B, "F", true, false, 0, 0},  // LATIN CAPITAL LETTER INSULAR F
    {0xA77C, "f", true, false, 1, 0},  // LATIN SMALL LETTER INSULAR F
    {0xA77D, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER INSULAR G
    {0xA77E, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TURNED INSULAR G
    {0xA77F, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED INSULAR G
    {0xA780, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TURNED L
    {0xA781, "\?", true, false, 1, 0},  // LATIN SMALL LETTER TURNED L
    {0xA782, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER INSULAR R
    {0xA783, "\?", true, false, 1, 0},  // LATIN SMALL LETTER INSULAR R
    {0xA784, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER INSULAR S
    {0xA785, "\?", true, false, 1, 0},  // LATIN SMALL LETTER INSULAR S
    {0xA786, "T", true, false, 0, 0},  // LATIN CAPITAL LETTER INSULAR T
    {0xA787, "t", true, false, 1, 0},  // LATIN SMALL LETTER INSULAR T
    {0xA78B, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER SALTILLO
    {0xA78C, "\?", true, false, 1, 0},  // LATIN SMALL LETTER SALTILLO
    {0xA78D, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TURNED H
    {0xA78E, "\?", true, false, 1, 0},  // LATIN SMALL LETTER L WITH RETROFLEX HOOK AND BELT
    {0xA78F, "\?", true, false, 0, 0},  // LATIN LETTER SINOLOGICAL DOT
    {0xA790, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH DESCENDER
    {0xA791, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH DESCENDER
    {0xA792, "C", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH BAR
    {0xA793, "c", true, false, 1, 0},  // LATIN SMALL LETTER C WITH BAR
    {0xA794, "\?", true, false, 1, 0},  // LATIN SMALL LETTER C WITH PALATAL HOOK
    {0xA795, "\?", true, false, 1, 0},  // LATIN SMALL LETTER H WITH PALATAL HOOK
    {0xA796, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER B WITH FLOURISH
    {0xA797, "\?", true, false, 1, 0},  // LATIN SMALL LETTER B WITH FLOURISH
    {0xA798, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER F WITH STROKE
    {0xA799, "\?", true, false, 1, 0},  // LATIN SMALL LETTER F WITH STROKE
    {0xA79A, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER VOLAPUK AE
    {0xA79B, "\?", true, false, 1, 0},  // LATIN SMALL LETTER VOLAPUK AE
    {0xA79C, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER VOLAPUK OE
    {0xA79D, "\?", true, false, 1, 0},  // LATIN SMALL LETTER VOLAPUK OE
    {0xA79E, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER VOLAPUK UE
    {0xA79F, "\?", true, false, 1, 0},  // LATIN SMALL LETTER VOLAPUK UE
    {0xA7A0, "G", true, false, 0, 0},  // LATIN CAPITAL LETTER G WITH OBLIQUE STROKE
    {0xA7A1, "g", true, false, 1, 0},  // LATIN SMALL LETTER G WITH OBLIQUE STROKE
    {0xA7A2, "K", true, false, 0, 0},  // LATIN CAPITAL LETTER K WITH OBLIQUE STROKE
    {0xA7A3, "k", true, false, 1, 0},  // LATIN SMALL LETTER K WITH OBLIQUE STROKE
    {0xA7A4, "N", true, false, 0, 0},  // LATIN CAPITAL LETTER N WITH OBLIQUE STROKE
    {0xA7A5, "n", true, false, 1, 0},  // LATIN SMALL LETTER N WITH OBLIQUE STROKE
    {0xA7A6, "R", true, false, 0, 0},  // LATIN CAPITAL LETTER R WITH OBLIQUE STROKE
    {0xA7A7, "r", true, false, 1, 0},  // LATIN SMALL LETTER R WITH OBLIQUE STROKE
    {0xA7A8, "S", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH OBLIQUE STROKE
    {0xA7A9, "s", true, false, 1, 0},  // LATIN SMALL LETTER S WITH OBLIQUE STROKE
    {0xA7AA, "H", true, false, 0, 0},  // LATIN CAPITAL LETTER H WITH HOOK
    {0xA7AB, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER REVERSED OPEN E
    {0xA7AC, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER SCRIPT G
    {0xA7AD, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER L WITH BELT
    {0xA7AE, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER SMALL CAPITAL I
    {0xA7AF, "\?", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL Q
    {0xA7B0, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TURNED K
    {0xA7B1, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER TURNED T
    {0xA7B2, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER J WITH CROSSED-TAIL
    {0xA7B3, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER CHI
    {0xA7B4, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER BETA
    {0xA7B5, "\?", true, false, 1, 0},  // LATIN SMALL LETTER BETA
    {0xA7B6, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER OMEGA
    {0xA7B7, "\?", true, false, 1, 0},  // LATIN SMALL LETTER OMEGA
    {0xA7B8, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER U WITH STROKE
    {0xA7B9, "\?", true, false, 1, 0},  // LATIN SMALL LETTER U WITH STROKE
    {0xA7BA, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER GLOTTAL A
    {0xA7BB, "\?", true, false, 1, 0},  // LATIN SMALL LETTER GLOTTAL A
    {0xA7BC, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER GLOTTAL I
    {0xA7BD, "\?", true, false, 1, 0},  // LATIN SMALL LETTER GLOTTAL I
    {0xA7BE, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER GLOTTAL U
    {0xA7BF, "\?", true, false, 1, 0},  // LATIN SMALL LETTER GLOTTAL U
    {0xA7C0, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER OLD POLISH O
    {0xA7C1, "\?", true, false, 1, 0},  // LATIN SMALL LETTER OLD POLISH O
    {0xA7C2, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER ANGLICANA W
    {0xA7C3, "\?", true, false, 1, 0},  // LATIN SMALL LETTER ANGLICANA W
    {0xA7C4, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER C WITH PALATAL HOOK
    {0xA7C5, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH HOOK
    {0xA7C6, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER Z WITH PALATAL HOOK
    {0xA7C7, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER D WITH SHORT STROKE OVERLAY
    {0xA7C8, "\?", true, false, 1, 0},  // LATIN SMALL LETTER D WITH SHORT STROKE OVERLAY
    {0xA7C9, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER S WITH SHORT STROKE OVERLAY
    {0xA7CA, "\?", true, false, 1, 0},  // LATIN SMALL LETTER S WITH SHORT STROKE OVERLAY
    {0xA7D0, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER CLOSED INSULAR G
    {0xA7D1, "\?", true, false, 1, 0},  // LATIN SMALL LETTER CLOSED INSULAR G
    {0xA7D3, "\?", true, false, 1, 0},  // LATIN SMALL LETTER DOUBLE THORN
    {0xA7D5, "\?", true, false, 1, 0},  // LATIN SMALL LETTER DOUBLE WYNN
    {0xA7D6, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER MIDDLE SCOTS S
    {0xA7D7, "\?", true, false, 1, 0},  // LATIN SMALL LETTER MIDDLE SCOTS S
    {0xA7D8, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER SIGMOID S
    {0xA7D9, "\?", true, false, 1, 0},  // LATIN SMALL LETTER SIGMOID S
    {0xA7F2, "\?", true, false, 0, 0},  // MODIFIER LETTER CAPITAL C
    {0xA7F3, "\?", true, false, 0, 0},  // MODIFIER LETTER CAPITAL F
    {0xA7F4, "\?", true, false, 0, 0},  // MODIFIER LETTER CAPITAL Q
    {0xA7F5, "\?", true, false, 0, 0},  // LATIN CAPITAL LETTER REVERSED HALF H
    {0xA7F6, "\?", true, false, 1, 0},  // LATIN SMALL LETTER REVERSED HALF H
    {0xA7F7, "\?", true, false, 0, 0},  // LATIN EPIGRAPHIC LETTER SIDEWAYS I
    {0xA7F8, "\?", true, false, 0, 0},  // MODIFIER LETTER CAPITAL H WITH STROKE
    {0xA7F9, "\?", true, false, 0, 0},  // MODIFIER LETTER SMALL LIGATURE OE
    {0xA7FA, "\?", true, false, 1, 0},  // LATIN LETTER SMALL CAPITAL TURNED M
    {0xA7FB, "\?", true, false, 0, 0},  // LATIN EPIGRAPHIC LETTER REVERSED F
    {0xA7FC, "\?", true, false, 0, 0},  // LATIN EPIGRAPHIC LETTER REVERSED P
    {0xA7FD, "\?", true, false, 0, 0},  // LATIN EPIGRAPHIC LETTER INVERTED M
    {0xA7FE, "\?", true, false, 0, 0},  // LATIN EPIGRAPHIC LETTER I LONGA
    {0xA7FF, "\?", true, false, 0, 0},  // LATIN EPIGRAPHIC LETTER ARCHAIC M
    {0xFB00, "ff", true, false, 1, 0},  // LATIN SMALL LIGATURE FF
    {0xFB01, "fi", true, false, 1, 0},  // LATIN SMALL LIGATURE FI
    {0xFB02, "fl", true, false, 1, 0},  // LATIN SMALL LIGATURE FL
    {0xFB03, "ffi", true, false, 1, 0},  // LATIN SMALL LIGATURE FFI
    {0xFB04, "ffl", true, false, 1, 0},  // LATIN SMALL LIGATURE FFL
    {0xFB05, "st", true, false, 1, 0},  // LATIN SMALL LIGATURE LONG S T
    {0xFB06, "st", true, false, 1, 0},  // LATIN SMALL LIGATURE ST
};

// Code point, the next character's class, ASCII.
constexpr TTransliterationContext kBefore[] = {
    {0x003B, 11, "\?"},
    {0x003B, 12, "\?"},
    {0x003B, 13, "\?"},
    {0x003B, 14, "\?"},
    {0x003B, 15, "\?"},
    {0x003B, 16, "\?"},
    {0x003B, 17, "\?"},
    {0x003B, 18, "\?"},
    {0x003B, 19, "\?"},
    {0x003C, 8, ""},
    {0x003D, 8, ""},
    {0x003E, 8, ""},
    {0x0050, 16, "P'"},
    {0x0050, 19, "P'"},
    {0x0070, 16, "p'"},
    {0x0070, 19, "p'"},
    {0x00A8, 4, "\?\?"},
    {0x00A8, 5, "\?\?"},
    {0x00A8, 6, "\?\?"},
    {0x00A8, 7, "\?\?"},
    {0x00A8, 8, "\?\?"},
    {0x00A8, 9, "\?\?\?"},
    {0x00A8, 10, "\?\?"},
    {0x00B5, 11, "m"},
    {0x00B5, 12, "m"},
    {0x00B5, 13, "m"},
    {0x00B5, 14, "m"},
    {0x00B5, 15, "m"},
    {0x00B5, 16, "m"},
    {0x00B5, 17, "m"},
    {0x00B5, 18, "m"},
    {0x00B5, 19, "m"},
    {0x00B7, 11, ":"},
    {0x00B7, 12, ":"},
    {0x00B7, 13, ":"},
    {0x00B7, 14, ":"},
    {0x00B7, 15, ":"},
    {0x00B7, 16, ":"},
    {0x00B7, 17, ":"},
    {0x00B7, 18, ":"},
    {0x00B7, 19, ":"},
    {0x02C7, 3, "3"},
    {0x02C9, 3, "1"},
    {0x02CA, 3, "2"},
    {0x02CB, 3, "4"},
    {0x02D9, 3, ""},
    {0x02EA, 2, ""},
    {0x02EB, 2, ""},
    {0x0313, 11, ""},
    {0x0313, 12, ""},
    {0x0313, 13, ""},
    {0x0313, 14, ""},
    {0x0313, 15, ""},
    {0x0313, 16, ""},
    {0x0313, 17, ""},
    {0x0313, 18, ""},
    {0x0313, 19, ""},
    {0x0314, 11, "H"},
    {0x0314, 12, "h"},
    {0x0314, 13, "h"},
    {0x0314, 14, "H"},
    {0x0314, 15, "H"},
    {0x0314, 16, "H"},
    {0x0314, 17, "h"},
    {0x0314, 18, "h"},
    {0x0314, 19, "h"},
    {0x0343, 11, ""},
    {0x0343, 12, ""},
    {0x0343, 13, ""},
    {0x0343, 14, ""},
    {0x0343, 15, ""},
    {0x0343, 16, ""},
    {0x0343, 17, ""},
    {0x0343, 18, ""},
    {0x0343, 19, ""},
    {0x0345, 11, "i"},
    {0x0345, 12, "i"},
    {0x0345, 13, "i"},
    {0x0345, 15, "i"},
    {0x0345, 16, "i"},
    {0x0345, 18, "i"},
    {0x0345, 19, "i"},
    {0x0370, 6, ""},
    {0x0371, 6, ""},
    {0x0372, 6, ""},
    {0x0373, 6, ""},
    {0x0375, 6, ""},
    {0x0376, 6, ""},
    {0x0377, 6, ""},
    {0x037A, 7, "ih"},
    {0x037A, 10, "ii"},
    {0x037B, 6, ""},
    {0x037C, 6, ""},
    {0x037D, 6, ""},
    {0x037E, 11, "\?"},
    {0x037E, 12, "\?"},
    {0x037E, 13, "\?"},
    {0x037E, 14, "\?"},
    {0x037E, 15, "\?"},
    {0x037E, 16, "\?"},
    {0x037E, 17, "\?"},
    {0x037E, 18, "\?"},
    {0x037E, 19, "\?"},
    {0x037F, 6, ""},
    {0x0384, 6, ""},
    {0x0386, 7, "Ah"},
    {0x0386, 10, "AI"},
    {0x0387, 11, ":"},
    {0x0387, 12, ":"},
    {0x0387, 13, ":"},
    {0x0387, 14, ":"},
    {0x0387, 15, ":"},
    {0x0387, 16, ":"},
    {0x0387, 17, ":"},
    {0x0387, 18, ":"},
    {0x0387, 19, ":"},
    {0x0388, 7, "Eh"},
    {0x0388, 10, "EI"},
    {0x0389, 7, "Eh"},
    {0x0389, 10, "EI"},
    {0x038A, 7, "Ih"},
    {0x038A, 10, "II"},
    {0x038C, 7, "Oh"},
    {0x038C, 10, "OI"},
    {0x038E, 7, "Yh"},
    {0x038E, 10, "YI"},
    {0x038F, 7, "Oh"},
    {0x038F, 10, "OI"},
    {0x0390, 7, "ih"},
    {0x0390, 10, "ii"},
    {0x0391, 7, "HA"},
    {0x0391, 10, "AI"},
    {0x0392, 7, "BH"},
    {0x0392, 10, "BI"},
    {0x0393, 7, "GH"},
    {0x0393, 10, "GI"},
    {0x0393, 15, "N"},
    {0x0393, 18, "N"},
    {0x0394, 7, "DH"},
    {0x0394, 10, "DI"},
    {0x0395, 7, "HE"},
    {0x0395, 10, "EI"},
    {0x0396, 7, "ZH"},
    {0x0396, 10, "ZI"},
    {0x0397, 7, "HE"},
    {0x0397, 10, "EI"},
    {0x0398, 1, "Th"},
    {0x0398, 7, "THH"},
    {0x0398, 10, "THI"},
    {0x0398, 12, "Th"},
    {0x0398, 17, "Th"},
    {0x0398, 18, "Th"},
    {0x0398, 19, "Th"},
    {0x0399, 7, "HI"},
    {0x0399, 10, "II"},
    {0x039A, 7, "KH"},
    {0x039A, 10, "KI"},
    {0x039B, 7, "LH"},
    {0x039B, 10, "LI"},
    {0x039C, 7, "MH"},
    {0x039C, 10, "MI"},
    {0x039D, 7, "NH"},
    {0x039D, 10, "NI"},
    {0x039D, 15, "N'"},
    {0x039D, 18, "N'"},
    {0x039E, 7, "XH"},
    {0x039E, 10, "XI"},
    {0x039F, 7, "HO"},
    {0x039F, 10, "OI"},
    {0x03A0, 7, "PH"},
    {0x03A0, 10, "PI"},
    {0x03A0, 16, "P'"},
    {0x03A0, 19, "P'"},
    {0x03A1, 7, "RH"},
    {0x03A1, 10, "RI"},
    {0x03A3, 7, "SH"},
    {0x03A3, 10, "SI"},
    {0x03A4, 7, "TH"},
    {0x03A4, 10, "TI"},
    {0x03A5, 7, "HY"},
    {0x03A5, 10, "YI"},
    {0x03A6, 1, "Ph"},
    {0x03A6, 7, "PHH"},
    {0x03A6, 10, "PHI"},
    {0x03A6, 12, "Ph"},
    {0x03A6, 17, "Ph"},
    {0x03A6, 18, "Ph"},
    {0x03A6, 19, "Ph"},
    {0x03A7, 1, "Ch"},
    {0x03A7, 7, "CHH"},
    {0x03A7, 10, "CHI"},
    {0x03A7, 12, "Ch"},
    {0x03A7, 17, "Ch"},
    {0x03A7, 18, "Ch"},
    {0x03A7, 19, "Ch"},
    {0x03A8, 1, "Ps"},
    {0x03A8, 7, "PSH"},
    {0x03A8, 10, "PSI"},
    {0x03A8, 12, "Ps"},
    {0x03A8, 17, "Ps"},
    {0x03A8, 18, "Ps"},
    {0x03A8, 19, "Ps"},
    {0x03A9, 7, "HO"},
    {0x03A9, 10, "OI"},
    {0x03AA, 7, "HI"},
    {0x03AA, 10, "II"},
    {0x03AB, 7, "HY"},
    {0x03AB, 10, "YI"},
    {0x03AC, 7, "ah"},
    {0x03AC, 10, "ai"},
    {0x03AD, 7, "eh"},
    {0x03AD, 10, "ei"},
    {0x03AE, 7, "eh"},
    {0x03AE, 10, "ei"},
    {0x03AF, 7, "ih"},
    {0x03AF, 10, "ii"},
    {0x03B0, 7, "yh"},
    {0x03B0, 10, "yi"},
    {0x03B1, 7, "ha"},
    {0x03B1, 10, "ai"},
    {0x03B2, 7, "bh"},
    {0x03B2, 10, "bi"},
    {0x03B3, 7, "gh"},
    {0x03B3, 10, "gi"},
    {0x03B3, 15, "n"},
    {0x03B3, 18, "n"},
    {0x03B4, 7, "dh"},
    {0x03B4, 10, "di"},
    {0x03B5, 7, "he"},
    {0x03B5, 10, "ei"},
    {0x03B6, 7, "zh"},
    {0x03B6, 10, "zi"},
    {0x03B7, 7, "he"},
    {0x03B7, 10, "ei"},
    {0x03B8, 7, "thh"},
    {0x03B8, 10, "thi"},
    {0x03B9, 7, "hi"},
    {0x03B9, 10, "ii"},
    {0x03BA, 7, "kh"},
    {0x03BA, 10, "ki"},
    {0x03BB, 7, "lh"},
    {0x03BB, 10, "li"},
    {0x03BC, 7, "mh"},
    {0x03BC, 10, "mi"},
    {0x03BD, 7, "nh"},
    {0x03BD, 10, "ni"},
    {0x03BD, 15, "n'"},
    {0x03BD, 18, "n'"},
    {0x03BE, 7, "xh"},
    {0x03BE, 10, "xi"},
    {0x03BF, 7, "ho"},
    {0x03BF, 10, "oi"},
    {0x03C0, 7, "ph"},
    {0x03C0, 10, "pi"},
    {0x03C0, 16, "p'"},
    {0x03C0, 19, "p'"},
    {0x03C1, 7, "rh"},
    {0x03C1, 10, "ri"},
    {0x03C2, 7, "sh"},
    {0x03C2, 10, "si"},
    {0x03C3, 7, "sh"},
    {0x03C3, 10, "si"},
    {0x03C4, 7, "th"},
    {0x03C4, 10, "ti"},
    {0x03C5, 7, "hy"},
    {0x03C5, 10, "yi"},
    {0x03C6, 7, "phh"},
    {0x03C6, 10, "phi"},
    {0x03C7, 7, "chh"},
    {0x03C7, 10, "chi"},
    {0x03C8, 7, "psh"},
    {0x03C8, 10, "psi"},
    {0x03C9, 7, "ho"},
    {0x03C9, 10, "oi"},
    {0x03CA, 7, "hi"},
    {0x03CA, 10, "ii"},
    {0x03CB, 7, "hy"},
    {0x03CB, 10, "yi"},
    {0x03CC, 7, "oh"},
    {0x03CC, 10, "oi"},
    {0x03CD, 7, "yh"},
    {0x03CD, 10, "yi"},
    {0x03CE, 7, "oh"},
    {0x03CE, 10, "oi"},
    {0x03CF, 6, ""},
    {0x03D0, 7, "bh"},
    {0x03D0, 10, "bi"},
    {0x03D1, 7, "thh"},
    {0x03D1, 10, "thi"},
    {0x03D2, 7, "HY"},
    {0x03D2, 10, "YI"},
    {0x03D3, 7, "Yh"},
    {0x03D3, 10, "YI"},
    {0x03D4, 7, "HY"},
    {0x03D4, 10, "YI"},
    {0x03D5, 7, "phh"},
    {0x03D5, 10, "phi"},
    {0x03D6, 7, "ph"},
    {0x03D6, 10, "pi"},
    {0x03D6, 16, "p'"},
    {0x03D6, 19, "p'"},
    {0x03D7, 6, ""},
    {0x03D8, 6, ""},
    {0x03D9, 6, ""},
    {0x03DA, 6, ""},
    {0x03DB, 6, ""},
    {0x03DC, 6, ""},
    {0x03DD, 6, ""},
    {0x03DE, 6, ""},
    {0x03DF, 6, ""},
    {0x03E0, 6, ""},
    {0x03E1, 6, ""},
    {0x03F0, 7, "kh"},
    {0x03F0, 10, "ki"},
    {0x03F1, 7, "rh"},
    {0x03F1, 10, "ri"},
    {0x03F2, 7, "sh"},
    {0x03F2, 10, "si"},
    {0x03F3, 7, "jh"},
    {0x03F3, 10, "ji"},
    {0x03F4, 1, "Th"},
    {0x03F4, 7, "THH"},
    {0x03F4, 10, "THI"},
    {0x03F4, 12, "Th"},
    {0x03F4, 17, "Th"},
    {0x03F4, 18, "Th"},
    {0x03F4, 19, "Th"},
    {0x03F5, 7, "he"},
    {0x03F5, 10, "ei"},
    {0x03F6, 6, ""},
    {0x03F7, 7, "Sh"},
    {0x03F7, 10, "SI"},
    {0x03F8, 7, "sh"},
    {0x03F8, 10, "si"},
    {0x03F9, 7, "SH"},
    {0x03F9, 10, "SI"},
    {0x03FA, 7, "Sh"},
    {0x03FA, 10, "SI"},
    {0x03FB, 7, "sh"},
    {0x03FB, 10, "si"},
    {0x03FC, 6, ""},
    {0x03FD, 6, ""},
    {0x03FE, 6, ""},
    {0x03FF, 6, ""},
    {0x0418, 5, "J"},
    {0x041F, 16, "P'"},
    {0x041F, 19, "P'"},
    {0x0438, 5, "j"},
    {0x043F, 16, "p'"},
    {0x043F, 19, "p'"},
    {0x2126, 7, "HO"},
    {0x2126, 10, "OI"},
};

// Code point, the previous character's class, ASCII.
constexpr TTransliterationContext kAfter[] = {
    {0x003B, 3, "\?"},
    {0x003B, 4, "\?"},
    {0x003B, 5, "\?"},
    {0x003B, 6, "\?"},
    {0x00B5, 3, "m"},
    {0x00B5, 4, "m"},
    {0x00B5, 5, "m"},
    {0x00B5, 6, "m"},
    {0x00B7, 3, ":"},
    {0x00B7, 4, ":"},
    {0x00B7, 5, ":"},
    {0x00B7, 6, ":"},
    {0x02C7, 2, "3"},
    {0x02C9, 2, "1"},
    {0x02CA, 2, "2"},
    {0x02CB, 2, "4"},
    {0x0314, 3, "H"},
    {0x0314, 4, "h"},
    {0x0345, 3, "I"},
    {0x0345, 4, "i"},
    {0x037E, 3, "\?"},
    {0x037E, 4, "\?"},
    {0x037E, 5, "\?"},
    {0x037E, 6, "\?"},
    {0x0387, 3, ":"},
    {0x0387, 4, ":"},
    {0x0387, 5, ":"},
    {0x0387, 6, ":"},
    {0x038E, 1, "U"},
    {0x038E, 5, "U"},
    {0x03A5, 1, "U"},
    {0x03A5, 5, "U"},
    {0x03AB, 1, "U"},
    {0x03AB, 5, "U"},
    {0x03B0, 1, "u"},
    {0x03B0, 5, "u"},
    {0x03C5, 1, "u"},
    {0x03C5, 5, "u"},
    {0x03CB, 1, "u"},
    {0x03CB, 5, "u"},
    {0x03CD, 1, "u"},
    {0x03CD, 5, "u"},
    {0x03D2, 1, "U"},
    {0x03D2, 5, "U"},
    {0x03D3, 1, "U"},
    {0x03D3, 5, "U"},
    {0x03D4, 1, "U"},
    {0x03D4, 5, "U"},
};

// First, second, ASCII.
constexpr TTransliterationPair kPairs[] = {
    {0x0345, 0x038E, "iU"},
    {0x0345, 0x03A5, "iU"},
    {0x0345, 0x03AB, "iU"},
    {0x0345, 0x03B0, "iu"},
    {0x0345, 0x03C5, "iu"},
    {0x0345, 0x03CB, "iu"},
    {0x0345, 0x03CD, "iu"},
    {0x0345, 0x03D2, "iU"},
    {0x0345, 0x03D3, "iU"},
    {0x0345, 0x03D4, "iU"},
};

}  // namespace

const TTransliterationTable& CompiledTransliterationTable() {
  static constexpr TTransliterationTable kTable{kSingles, kBefore, kAfter, kPairs};
  return kTable;
}

}  // namespace kestrane
