// SPDX-License-Identifier: MIT
// Maidenhead locators: which texts are locators, where their squares' centres
// lie, and great-circle distances.

#include "Maidenhead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kestrane {
namespace {

TEST(MaidenheadTest, LocatorsOfFourSixOrEightCharacters) {
  for (const std::string_view valid :
       {"JO31", "jo31", "AA00", "RR99", "JO31AA", "jo31ax", "Jo31xX", "RR99XX", "JO31AA55",
        "jn58td12", "AA00AA00", "RR99XX99"})
    EXPECT_TRUE(IsLocator(valid)) << valid;
  for (const std::string_view invalid :
       {"", "J", "JO", "KN2", "JO31A", "JO31AA5", "JO31AA555", "JO31AA55AA",
        "SO31", "JS31", "J031", "JOA1", "JO3A", "JO31AY", "JO31YA", "JO31A1", "JO31AA5A",
        "JO31 A", " JO31A", "JO31AA ", "JO\xC3\x9C" "1"})
    EXPECT_FALSE(IsLocator(invalid)) << invalid;
}

// A QSO's locator as the record keeps it is read all at once; it must give
// what the text gives, character by character, for every byte anywhere.
TEST(MaidenheadTest, RecordLocatorsReadAsTheirTexts) {
  // Texts of 7 characters are kept as their first 6.
  const auto expectSame = [](std::string_view locator) {
    TFixedText<6> kept;
    kept.Assign(locator);
    TLocatorSquares fromText, fromKept;
    const bool isLocator = LocatorSquares(kept.View(), fromText);
    ASSERT_EQ(LocatorSquares(kept, fromKept), isLocator) << locator;
    if (!isLocator) return;
    EXPECT_EQ(fromKept.Pairs, fromText.Pairs) << locator;
    EXPECT_EQ(fromKept.Longitude, fromText.Longitude) << locator;
    EXPECT_EQ(fromKept.Latitude, fromText.Latitude) << locator;
  };
  for (const std::string_view base : {"JO31", "AA00", "RR99", "jo31ax", "AA00AA", "RR99XX", "rr99xx"})
    for (std::size_t at = 0; at <= base.size(); ++at)
      for (int byte = 0; byte < 256; ++byte) {
        std::string locator(base);
        if (at == base.size())
          locator.push_back(static_cast<char>(byte));
        else
          locator[at] = static_cast<char>(byte);
        expectSame(locator);
      }
  std::mt19937 random(7);
  for (int k = 0; k < 20000; ++k) {
    std::string locator(k % 7, ' ');
    for (char& c : locator) c = static_cast<char>(random() % 128);
    expectSame(locator);
  }
}

TEST(MaidenheadTest, CentreOfTheSquareAtTheLocatorsOwnPrecision) {
  // Field 20 x 10 degrees, square 2 x 1, subsquare 5' x 2.5', extended
  // square 30" x 15"; the centre is half of the last one in from its
  // south-west corner.
  struct TCase {
    std::string_view Locator;
    double Latitude, Longitude;
  } const cases[] = {
      {"JO31", 51.5, 7.0},
      {"jo31", 51.5, 7.0},
      {"JO31AA", 51.0 + 1.0 / 48, 6.0 + 1.0 / 24},
      {"JN58TD12", 48.0 + 3.0 / 24 + 2.0 / 240 + 1.0 / 480, 10.0 + 19.0 / 12 + 1.0 / 120 + 1.0 / 240},
      {"AA00AA00", -90.0 + 1.0 / 480, -180.0 + 1.0 / 240},
      {"RR99XX99", 90.0 - 1.0 / 480, 180.0 - 1.0 / 240},
  };
  for (const TCase& c : cases) {
    const std::optional<TGeoPoint> centre = LocatorCentre(c.Locator);
    ASSERT_TRUE(centre) << c.Locator;
    EXPECT_NEAR(centre->Latitude, c.Latitude, 1e-9) << c.Locator;
    EXPECT_NEAR(centre->Longitude, c.Longitude, 1e-9) << c.Locator;
  }
  EXPECT_FALSE(LocatorCentre("KN2"));
}

// Each expected figure was worked out apart from this code, as noted.
TEST(MaidenheadTest, GreatCircleDistancesBetweenSquareCentres) {
  struct TCase {
    std::string_view From, To;
    double Km;
    const char* Source;
  } const cases[] = {
      // Both centres on the meridian 1 E (0.5 N and 9.5 N): the arc is
      // R * 9 degrees = 6371 * pi / 20 = 1000.754 km.
      {"JJ00", "JJ09", 1000.754, "arc along a meridian"},
      // From 89.979 S to 89.979 N along 179.958 W: R * 179.958 degrees.
      {"AA00AA", "AR09AX", 20010.454, "arc along a meridian, nearly pole to pole"},
      // 0.5 N 179 W and 0.5 N 179 E, 2 degrees apart across the date line:
      // 2 R asin(cos 0.5 * sin 1) = 2 * 6371 * asin(0.99996192 * 0.01745241).
      {"AJ00", "RJ90", 222.381, "haversine by hand across the date line"},
      // 51.5 N 7 E to 55.5 N 37 E: haversine h = sin^2(2) + cos 51.5 cos 55.5
      // sin^2(15) = 0.0012179 + 0.6225 * 0.5664 * 0.0669873 = 0.0248374,
      // d = 2 * 6371 * asin(sqrt h) = 2016.533 km (the spherical law of
      // cosines gives the same).
      {"JO31", "KO85", 2016.533, "haversine by hand"},
      {"KO85", "JO31", 2016.533, "the same pair the other way"},
      {"JO65AB", "JO65AB", 0.0, "one square"},
  };
  for (const TCase& c : cases) {
    const double km = GreatCircleKm(*LocatorCentre(c.From), *LocatorCentre(c.To));
    EXPECT_NEAR(km, c.Km, 0.001) << c.From << " " << c.To << ": " << c.Source;
  }

  // London (IO91WM, centre 51.521 N 0.125 W) to Paris (JN18EU, centre
  // 48.854 N 2.375 E): atlases give about 344 km between the two cities;
  // each centre lies within 2 km of the cities' reference points.
  EXPECT_NEAR(GreatCircleKm(*LocatorCentre("IO91WM"), *LocatorCentre("JN18EU")), 344, 4);
}

// Halves away from zero, as std::llround rounds: km + 0.5 is exact in the
// 64 bits of a long double's mantissa, so its floor is the rounded km. Some
// C libraries' llround (mingw-w64's) add the half in double and round
// 0.49999999999999994 up.
long long HalvesAwayFromZero(double km) {
  static_assert(std::numeric_limits<long double>::digits >= 64);
  return static_cast<long long>(std::floor(static_cast<long double>(km) + 0.5L));
}

TEST(MaidenheadTest, DistancesAreRoundedHalvesAwayFromZero) {
  // Halves and the doubles on either side of them, whole numbers and the
  // doubles below them, up to the longest distance on the earth.
  std::vector<double> cases = {0.0, 0.25, 20015.086796, 1e15, 4503599627370495.5};
  for (const double whole : {0.0, 1.0, 2.0, 99.0, 1095.0, 9999.0, 20015.0}) {
    for (const double at : {whole, whole + 0.5}) {
      cases.push_back(at);
      cases.push_back(std::nextafter(at, 0.0));
      cases.push_back(std::nextafter(at, 1e9));
    }
  }
  std::mt19937_64 random(6371);
  std::uniform_real_distribution<double> km(0.0, 20016.0);
  for (int k = 0; k < 100000; ++k) cases.push_back(km(random));
  for (const double c : cases)
    EXPECT_EQ(RoundedKm(c), HalvesAwayFromZero(c)) << std::setprecision(17) << c;
}

}  // namespace
}  // namespace kestrane
