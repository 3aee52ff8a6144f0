// SPDX-License-Identifier: MIT
#include "HaversineKm.h"

#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "Maidenhead.h"

namespace kestrane {

namespace {

// Below this many km from a half km, a distance put together here might round
// the other way from the formula's. Below kSteepHaversine the two differ by
// at most 1.5e-9 km over every subsquare from several stations.
constexpr double kRoundingMargin = 1e-6;

// asin(x) for x from 0 to 1, to within a unit of the last place, as
// fdlibm's __ieee754_asin has it for most of that range: u + u r(t), where
// r(t) = t p(t) / q(t), with u = x and t = x^2 below a half, and above it
// from the arcsine of u = sqrt(t), t = (1 - x) / 2.
constexpr double kP[] = {1.66666666666666657415e-01,  -3.25565818622400915405e-01,
                         2.01212532134862925881e-01,  -4.00555345006794114027e-02,
                         7.91534994289814532176e-04,  3.47933107596021167570e-05};
constexpr double kQ[] = {-2.40339491173441421878e+00, 2.02094576023350569471e+00,
                         -6.88283971605453293030e-01, 7.70381505559019352791e-02};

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
// at random. Returns whether it asked the formula for either.
bool WholeKmOf2(const double* h, std::int32_t* km) {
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
  return _mm_movemask_pd(ask) != 0;
}
#endif

#if defined(__x86_64__)
#define KESTRANE_AVX2 [[gnu::target("avx2,fma")]]

KESTRANE_AVX2 inline __m256d All4(double value) { return _mm256_set1_pd(value); }

// The low halves of a mask's four 64-bit lanes, in the places of four
// 32-bit whole numbers.
KESTRANE_AVX2 inline __m128i LowHalves(__m256d mask) {
  const __m256i lows = _mm256_permutevar8x32_epi32(_mm256_castpd_si256(mask),
                                                   _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6));
  return _mm256_castsi256_si128(lows);
}

// The same for four haversines, with fused multiply-adds.
KESTRANE_AVX2 bool WholeKmOf4(const double* h, std::int32_t* km) {
  const __m256d haversine = _mm256_loadu_pd(h);
  const __m256d x = _mm256_sqrt_pd(haversine);
  const __m256d small = _mm256_cmp_pd(x, All4(0.5), _CMP_LT_OQ);
  const __m256d z = _mm256_mul_pd(_mm256_sub_pd(All4(1), x), All4(0.5));
  const __m256d t = _mm256_blendv_pd(z, _mm256_mul_pd(x, x), small);
  const __m256d u = _mm256_blendv_pd(_mm256_sqrt_pd(z), x, small);
  __m256d p = All4(kP[5]);
  for (int k = 4; k >= 0; --k) p = _mm256_fmadd_pd(t, p, All4(kP[k]));
  p = _mm256_mul_pd(t, p);
  __m256d q = All4(kQ[3]);
  for (int k = 2; k >= 0; --k) q = _mm256_fmadd_pd(t, q, All4(kQ[k]));
  q = _mm256_fmadd_pd(t, q, All4(1));
  const __m256d r = _mm256_fmadd_pd(u, _mm256_div_pd(p, q), u);
  const __m256d arcsine =
      _mm256_blendv_pd(_mm256_sub_pd(All4(std::numbers::pi / 2), _mm256_add_pd(r, r)), r, small);
  const __m256d kmExact = _mm256_mul_pd(All4(2 * kEarthRadiusKm), arcsine);

  const __m128i whole = _mm256_cvttpd_epi32(kmExact);
  const __m256d fraction = _mm256_sub_pd(kmExact, _mm256_cvtepi32_pd(whole));
  const __m256d distanceToHalf = _mm256_andnot_pd(All4(-0.0), _mm256_sub_pd(fraction, All4(0.5)));
  // Asked as in WholeKmOf2: the comparisons that NaN fails ask too.
  const __m256d ask =
      _mm256_or_pd(_mm256_cmp_pd(haversine, All4(kSteepHaversine), _CMP_NLE_UQ),
                   _mm256_cmp_pd(distanceToHalf, All4(kRoundingMargin), _CMP_NGE_UQ));
  const __m256d up = _mm256_cmp_pd(fraction, All4(0.5), _CMP_GE_OQ);
  static_assert(kAskFormula == -1);
  const __m128i rounded = _mm_or_si128(_mm_sub_epi32(whole, LowHalves(up)), LowHalves(ask));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(km), rounded);
  return _mm256_movemask_pd(ask) != 0;
}
#undef KESTRANE_AVX2
#endif

}  // namespace

TKmWay FastestKmWay() {
#if defined(__x86_64__)
  static const bool avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  }();
  if (avx2) return TKmWay::Avx2;
#endif
#if defined(__SSE2__)
  return TKmWay::Sse2;
#else
  return TKmWay::Scalar;
#endif
}

bool WholeKmOf(std::span<const double> haversines, std::int32_t* km, TKmWay way) {
  std::size_t k = 0;
  bool asked = false;
#if defined(__x86_64__)
  if (way == TKmWay::Avx2 && FastestKmWay() == TKmWay::Avx2)
    for (; k + 4 <= haversines.size(); k += 4) asked |= WholeKmOf4(&haversines[k], km + k);
#endif
#if defined(__SSE2__)
  if (way != TKmWay::Scalar)
    for (; k + 2 <= haversines.size(); k += 2) asked |= WholeKmOf2(&haversines[k], km + k);
#endif
  for (; k < haversines.size(); ++k) {
    km[k] = WholeKmOf(haversines[k]);
    asked |= km[k] == kAskFormula;
  }
  return asked;
}

}  // namespace kestrane
