// SPDX-License-Identifier: MIT
#pragma once

// The header of the EDI layout: the keys of lines 2 to 37, and the values
// of "PBand=" that name a band. The reader checks a log against them; a
// log made from other logs is written by them.

#include <array>
#include <string_view>

namespace kestrane {

// Keys of header lines 2 to 37, in file order.
inline constexpr std::array<std::string_view, 36> kEdiHeaderKeys{
    "TName=", "TDate=", "PCall=", "PWWLo=", "PExch=", "PAdr1=",
    "PAdr2=", "PSect=", "PBand=", "PClub=", "RName=", "RCall=",
    "RAdr1=", "RAdr2=", "RPoCo=", "RCity=", "RCoun=", "RPhon=",
    "RHBBS=", "MOpe1=", "MOpe2=", "STXEq=", "SPowe=", "SRXEq=",
    "SAnte=", "SAntH=", "CQSOs=", "CQSOP=", "CWWLs=", "CWWLB=",
    "CExcs=", "CExcB=", "CDXCs=", "CDXCB=", "CToSc=", "CODXC="};

// A "PBand=" value and the name of its band, as BandName gives it.
struct TEdiBand {
  std::string_view Value;
  std::string_view Name;
};
inline constexpr std::array<TEdiBand, 16> kEdiBands{{
    {"50 MHz", "6m"},      {"70 MHz", "4m"},     {"144 MHz", "2m"},
    {"432 MHz", "70cm"},   {"1,3 GHz", "23cm"},  {"2,3 GHz", "13cm"},
    {"3,4 GHz", "9cm"},    {"5,7 GHz", "6cm"},   {"10 GHz", "3cm"},
    {"24 GHz", "1.25cm"},  {"47 GHz", "6mm"},    {"76 GHz", "4mm"},
    {"120 GHz", "2.5mm"},  {"144 GHz", "2mm"},   {"248 GHz", "1mm"},
    {"", "?"},
}};

}  // namespace kestrane
