#include "StationDistances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <numbers>
#include <span>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrane {

namespace {

constexpr int kSquareCount = 18 * 10;

// Below this many km from a half km, a distance put together here might round
// the other way from the formula's. Below kSteepHaversine the two differ by
// at most 1.5e-9 km over every subsquare from several stations.
constexpr double kRoundingMargin = 1e-6;
// Beyond this haversine (about 19,990 km) the arcsine's slope grows without
// bound, and with it what a last bit of the haversine means.
constexpr double kSteepHaversine = 1 - 1e-6;

// A haversine that is no distance's: the formula is to give the distance.
constexpr double kFormula = 2;

// asin(x) for x from 0 to 1, to within a unit of the last place, as
// fdlibm's __ieee754_asin has it for most of that range: u + u r(t), where
// r(t) = t p(t) / q(t), with u = x and t = x^2 below a half, and above it
// from the arcsine of u = sqrt(t), t = (1 - x) / 2.
constexpr double kP[] = {1.66666666666666657415e-01,  -3.25565818622400915405e-01,
                         2.01212532134862925881e-01,  -4.00555345006794114027e-02,
                         7.91534994289814532176e-04,  3.47933107596021167570e-05};
constexpr double kQ[] = {-2.40339491173441421878e+00, 2.02094576023350569471e+00,
                         -6.88283971605453293030e-01, 7.70381505559019352791e-02};

// What the km of a distance becomes where the formula is to give them.
constexpr std::int32_t kAskFormula = -1;

// The whole km of the distance whose haversine is h, or kAskFormula.
std::int32_t WholeKmOf(double h) {
  if (!(h <= kSteepHaversine)) return kAskFormula;
  const double x = std::sqrt(h);
  const bool small = x < 0.5;
  const double t = small ? x * x : (1 - x) / 2;
  const double u = small ? x : std::sqrt(t);
  const double p = t * (kP[0] + t * (kP[1] + t * (kP[2] + t * (kP[3] + t * (kP[4] + t * kP[5])))));
  const double q = 1.0 + t * (kQ[0] + t * (kQ[1] + t * (kQ[2] + t * kQ[3])));
  const double r = u + u * (p / q);
  const double km = 2 * kEarthRadiusKm * (small ? r : std::numbers::pi / 2 - 2 * r);
  const auto whole = static_cast<std::int32_t>(km);
  const double fraction = km - whole;
  if (std::fabs(fraction - 0.5) < kRoundingMargin) return kAskFormula;
  return fraction >= 0.5 ? whole + 1 : whole;
}

#if defined(__SSE2__)
// The same for the two haversines at h into km, both ways of the arcsine
// worked out and one taken for each, as a branch on which would guess wrong
// at random.
void WholeKmOf2(const double* h, std::int32_t* km) {
  const auto all = [](double value) { return _mm_set1_pd(value); };
  const __m128d haversine = _mm_loadu_pd(h);
  const __m128d x = _mm_sqrt_pd(haversine);
  const __m128d small = _mm_cmplt_pd(x, all(0.5));
  const auto pick = [&small](__m128d ifSmall, __m128d otherwise) {
    return _mm_or_pd(_mm_and_pd(small, ifSmall), _mm_andnot_pd(small, otherwise));
  };
  const __m128d z = _mm_mul_pd(_mm_sub_pd(all(1), x), all(0.5));
  const __m128d t = pick(_mm_mul_pd(x, x), z);
  const __m128d u = pick(x, _mm_sqrt_pd(z));
  const auto step = [&t, &all](__m128d sum, double coefficient) {
    return _mm_add_pd(all(coefficient), _mm_mul_pd(t, sum));
  };
  __m128d p = all(kP[5]);
  for (int k = 4; k >= 0; --k) p = step(p, kP[k]);
  p = _mm_mul_pd(t, p);
  __m128d q = all(kQ[3]);
  for (int k = 2; k >= 0; --k) q = step(q, kQ[k]);
  q = step(q, 1.0);
  const __m128d r = _mm_add_pd(u, _mm_mul_pd(u, _mm_div_pd(p, q)));
  const __m128d arcsine = pick(r, _mm_sub_pd(all(std::numbers::pi / 2), _mm_add_pd(r, r)));
  const __m128d kmExact = _mm_mul_pd(all(2 * kEarthRadiusKm), arcsine);

  const __m128i whole = _mm_cvttpd_epi32(kmExact);
  const __m128d fraction = _mm_sub_pd(kmExact, _mm_cvtepi32_pd(whole));
  const __m128d distanceToHalf =
      _mm_andnot_pd(all(-0.0), _mm_sub_pd(fraction, all(0.5)));
  // Asked where h is not at most kSteepHaversine or the distance from a half
  // km not at least the margin: comparisons that NaN fails ask too.
  const __m128d ask = _mm_or_pd(_mm_cmpnle_pd(haversine, all(kSteepHaversine)),
                                _mm_cmpnge_pd(distanceToHalf, all(kRoundingMargin)));
  const __m128d up = _mm_cmpge_pd(fraction, all(0.5));
  // The 64-bit masks' low halves, in the places of the two whole numbers.
  const auto low = [](__m128d mask) { return _mm_shuffle_epi32(_mm_castpd_si128(mask), 0x08); };
  static_assert(kAskFormula == -1);
  const __m128i rounded = _mm_or_si128(_mm_sub_epi32(whole, low(up)), low(ask));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(km), rounded);
}
#endif

// WholeKmOf for each of haversines into km, at its place.
void WholeKmOf(std::span<const double> haversines, std::int32_t* km) {
  std::size_t k = 0;
#if defined(__SSE2__)
  for (; k + 2 <= haversines.size(); k += 2) WholeKmOf2(&haversines[k], km + k);
#endif
  for (; k < haversines.size(); ++k) km[k] = WholeKmOf(haversines[k]);
}

}  // namespace

TStationDistances::TStationDistances(std::span<char> zeroedRoom) {
  static_assert(std::is_trivial_v<THalfAngle> && alignof(THalfAngle) <= 8);
  char* tables = zeroedRoom.size() >= kTablesBytes ? zeroedRoom.data() : nullptr;
  if (tables == nullptr) {
    ownTables_.reset(static_cast<char*>(std::calloc(1, kTablesBytes)));
    if (!ownTables_) throw std::bad_alloc();
    tables = ownTables_.get();
  }
  rows_ = reinterpret_cast<THalfAngle*>(tables);
  columns_ = rows_ + kLineCount;
}

void TStationDistances::SetStation(TGeoPoint station) {
  station_ = station;
  const double halfLatitude = Radians(station.Latitude) / 2;
  const double halfLongitude = Radians(station.Longitude) / 2;
  stationLatitude_ = {std::sin(halfLatitude), std::cos(halfLatitude)};
  stationLongitude_ = {std::sin(halfLongitude), std::cos(halfLongitude)};
  cosStationLatitude_ = std::cos(Radians(station.Latitude));
}

template <typename TDegrees>
const TStationDistances::THalfAngle& TStationDistances::Kept(THalfAngle& line, TDegrees degrees) {
  if (line.Cos == 0) {
    const double half = Radians(degrees()) / 2;
    line = {std::sin(half), std::cos(half)};
  }
  return line;
}

double TStationDistances::Haversine(const TFixedText<6>& locator) {
  // The lines straight from the characters' indices: the squares are put
  // together only for a line not worked out yet.
  std::uint64_t index;
  if (!LocatorIndices(locator, index)) return kFormula;
  const auto at = [index](int k) { return static_cast<std::size_t>(index >> 8 * k & 0xFF); };
  std::size_t row = at(1) * 10 + at(3);
  std::size_t column = at(0) * 10 + at(2);
  if (locator.Size() == 6) {
    row = kSquareCount + row * 24 + at(5);
    column = kSquareCount + column * 24 + at(4);
  }
  const auto squares = [&locator] {
    TLocatorSquares squares;
    LocatorSquares(locator, squares);
    return squares;
  };
  return Haversine(Kept(rows_[row], [&] { return SquaresLatitude(squares()); }),
                   Kept(columns_[column], [&] { return SquaresLongitude(squares()); }));
}

double TStationDistances::Haversine(const THalfAngle& latitude,
                                    const THalfAngle& longitude) const {
  // sin((a - b) / 2) = sin(a / 2) cos(b / 2) - cos(a / 2) sin(b / 2);
  // cos a = cos^2(a / 2) - sin^2(a / 2).
  const double sinHalfDLat = latitude.Sin * stationLatitude_.Cos - latitude.Cos * stationLatitude_.Sin;
  const double sinHalfDLon =
      longitude.Sin * stationLongitude_.Cos - longitude.Cos * stationLongitude_.Sin;
  const double cosLatitude = (latitude.Cos - latitude.Sin) * (latitude.Cos + latitude.Sin);
  return sinHalfDLat * sinHalfDLat + cosStationLatitude_ * cosLatitude * sinHalfDLon * sinHalfDLon;
}

void TStationDistances::WholeKm(std::span<const TQsoEntry> qsos, std::int32_t* km) {
  // In batches: first each haversine, from its row and column, then the km
  // of all, each apart from the others, so that the processor works on
  // several at once; last the few the formula is to give.
  constexpr std::size_t kBatch = 128;
  std::array<double, kBatch> haversines;
  for (std::size_t first = 0; first < qsos.size(); first += kBatch) {
    const std::size_t count = std::min(kBatch, qsos.size() - first);
    for (std::size_t k = 0; k < count; ++k) haversines[k] = Haversine(qsos[first + k].Locator);
    WholeKmOf({haversines.data(), count}, km + first);
    for (std::size_t k = 0; k < count; ++k)
      if (km[first + k] == kAskFormula) {
        TLocatorSquares squares;
        km[first + k] = LocatorSquares(qsos[first + k].Locator, squares)
                            ? static_cast<std::int32_t>(FormulaKm(squares))
                            : -1;
      }
  }
}

long TStationDistances::FormulaKm(const TLocatorSquares& squares) const {
  return RoundedKm(GreatCircleKm(station_, SquaresCentre(squares)));
}

}  // namespace kestrane
