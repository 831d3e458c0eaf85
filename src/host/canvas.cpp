#include "host/canvas.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#define GLOWBOX_WIDE_REGISTERS 1
#endif

// The plain vectors below are wider than some processors' registers: the compiler splits them, and none
// crosses a call between files.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace glowbox {
namespace {

using Texel = std::uint32_t;

constexpr Texel kRedBlue = 0x00FF00FF;
constexpr int kFraction = 16;  // bits of a texel position after the point
constexpr std::int64_t kOne = std::int64_t{1} << kFraction;

// Each channel times `weight` / 256, weight up to 256.
Texel scaled(Texel texel, std::uint32_t weight) {
  const Texel redBlue = (texel & kRedBlue) * weight >> 8 & kRedBlue;
  const Texel alphaGreen = (texel >> 8 & kRedBlue) * weight & ~kRedBlue;
  return redBlue | alphaGreen;
}

Texel cappedSum(Texel a, Texel b) {
  const auto capped = [](std::uint32_t pairs) {
    return (pairs | (0x01000100 - (pairs >> 8 & 0x00010001))) & kRedBlue;
  };
  return capped((a & kRedBlue) + (b & kRedBlue)) | capped((a >> 8 & kRedBlue) + (b >> 8 & kRedBlue)) << 8;
}

std::uint32_t alphaOf(Texel texel) { return texel >> 24; }
// 0 to 255 as a weight of 0 to 256.
std::uint32_t weightOf(std::uint32_t byte) { return byte + (byte >> 7); }

template <Blend mode>
Texel blended(Texel drawn, Texel there) {
  if constexpr (mode == Blend::Copy) return drawn;
  if constexpr (mode == Blend::Over) return drawn + scaled(there, 256 - alphaOf(drawn));
  if constexpr (mode == Blend::Under) return scaled(drawn, 256 - alphaOf(there)) + there;
  if constexpr (mode == Blend::Add) return cappedSum(drawn, there);
  if constexpr (mode == Blend::KeepWhereDrawn) return scaled(there, weightOf(alphaOf(drawn)));
}

// The pixels whose centres lie within the span, as [first, end).
std::pair<int, int> pixelsOf(float from, float to, int limit) {
  const int first = std::max(0, static_cast<int>(std::ceil(from - 0.5f)));
  const int end = std::min(limit, static_cast<int>(std::ceil(to - 0.5f)));
  return {first, std::max(first, end)};
}

// A step along a row of pixels, in texels times 2^16, with what it takes to divide by it quickly: a row's
// ranges are worked out on every row drawn, and a 64-bit division costs more than many of its pixels.
class Stride {
 public:
  explicit Stride(std::int64_t step)
      : step_(step), length_(std::abs(step)), inverse_(step ? 1.0 / length_ : 0) {}

  // Narrows [first, end) to the steps k at which from + k * step lies in [least, most).
  void keepWithin(std::int64_t from, std::int64_t least, std::int64_t most, std::int64_t& first,
                  std::int64_t& end) const {
    if (step_ == 0) {
      if (from < least || from >= most) end = first;
    } else if (step_ > 0) {
      first = std::max(first, stepsToReach(least - from));
      end = std::min(end, stepsToReach(most - from));
    } else {
      first = std::max(first, stepsToReach(from - most + 1));
      end = std::min(end, stepsToReach(from - least + 1));
    }
  }

 private:
  // The fewest whole lengths that make up `distance` or more: its quotient, rounded up. The estimate is off
  // by at most one either way.
  std::int64_t stepsToReach(std::int64_t distance) const {
    std::int64_t steps = static_cast<std::int64_t>(static_cast<double>(distance) * inverse_);
    while (steps * length_ < distance) ++steps;
    while ((steps - 1) * length_ >= distance) --steps;
    return steps;
  }

  std::int64_t step_, length_;
  double inverse_;
};

#ifdef __SSE2__
// Two texels side by side, 64 bits from memory.
__m128i loadedPair(const Texel* at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)); }
// Bytes as 16 bits a channel.
__m128i wide(__m128i bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }
// (from * (256 - weight) + to * weight) / 256 in each lane, as from * 256 + (to - from) * weight, whose sum
// wraps in 16 bits to the right value.
__m128i between(__m128i from, __m128i to, __m128i weight) {
  return _mm_srli_epi16(
      _mm_add_epi16(_mm_slli_epi16(from, 8), _mm_mullo_epi16(_mm_sub_epi16(to, from), weight)), 8);
}
__m128i weightOf16(std::uint32_t weight) { return _mm_set1_epi16(static_cast<short>(weight)); }
// Drawn, 16 bits a channel and weakened by `strength`, over what is there.
__m128i compositeOver(__m128i drawn, __m128i there, __m128i strength) {
  drawn = _mm_srli_epi16(_mm_mullo_epi16(drawn, strength), 8);
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(drawn, 0xFF), 0xFF);
  return _mm_add_epi16(drawn,
                       _mm_srli_epi16(_mm_mullo_epi16(there, _mm_sub_epi16(weightOf16(256), alpha)), 8));
}
#endif

constexpr bool kX86Lanes(Lanes lanes) { return lanes == Lanes::Sse2 || lanes == Lanes::Avx2; }

// The texels around a point, each weighed by how near it is; `across` and `down` are 0 to 255. Down first,
// then across, in every way of running, since the other order rounds otherwise.
template <Lanes lanes>
[[gnu::always_inline]] inline Texel blendedFour(Texel topLeft, Texel topRight, Texel bottomLeft,
                                                Texel bottomRight, std::uint32_t across, std::uint32_t down) {
#ifdef __SSE2__
  if constexpr (kX86Lanes(lanes)) {
    const auto pair = [](Texel left, Texel right) {
      return wide(_mm_cvtsi64_si128(static_cast<long long>(std::uint64_t{right} << 32 | left)));
    };
    const __m128i middle = between(pair(topLeft, topRight), pair(bottomLeft, bottomRight), weightOf16(down));
    const __m128i sum = between(middle, _mm_srli_si128(middle, 8), weightOf16(across));
    return static_cast<Texel>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
  }
#endif
  const auto between = [](Texel from, Texel to, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const Texel redBlue = ((from & kRedBlue) * rest + (to & kRedBlue) * weight) >> 8 & kRedBlue;
    const Texel alphaGreen = ((from >> 8 & kRedBlue) * rest + (to >> 8 & kRedBlue) * weight) & ~kRedBlue;
    return redBlue | alphaGreen;
  };
  return between(between(topLeft, bottomLeft, down), between(topRight, bottomRight, down), across);
}

// Both of a texel's neighbours across, the nearest repeated at the picture's edge.
struct Pair {
  Texel left, right;
};

[[gnu::always_inline]] inline Pair pairAt(const Texel* row, int column, int width) {
  if (column >= 0 && column + 1 < width) return {row[column], row[column + 1]};
  return {row[std::clamp(column, 0, width - 1)], row[std::clamp(column + 1, 0, width - 1)]};
}

#ifdef __SSE2__
// Smooth samples of two points at once, composited over what is there, for turned or stretched pictures.
// The same sums as blendedFour and composite, two pixels to a register.
class OverTwo {
 public:
  explicit OverTwo(std::uint32_t strength) : strength_(weightOf16(strength)) {}

  // `above` and `below` point at the top left texel of each point's four; `across` and `down` are 0 to 255.
  [[gnu::always_inline]] void composite(const Texel* aboveA, const Texel* belowA, std::uint32_t acrossA,
                                        std::uint32_t downA, const Texel* aboveB, const Texel* belowB,
                                        std::uint32_t acrossB, std::uint32_t downB, Texel* pixels) const {
    const __m128i topA = loadedPair(aboveA), bottomA = loadedPair(belowA), topB = loadedPair(aboveB),
                  bottomB = loadedPair(belowB);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(
            _mm_or_si128(_mm_or_si128(topA, bottomA), _mm_or_si128(topB, bottomB)), _mm_setzero_si128())) ==
        0xFFFF)
      return;
    const __m128i a = between(wide(topA), wide(bottomA), weightOf16(downA));
    const __m128i b = between(wide(topB), wide(bottomB), weightOf16(downB));
    const __m128i across = _mm_unpacklo_epi64(weightOf16(acrossA), weightOf16(acrossB));
    const __m128i drawn = between(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b), across);
    const __m128i composited = compositeOver(drawn, wide(loadedPair(pixels)), strength_);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(composited, composited));
  }

 private:
  const __m128i strength_;
};
#endif

// Plain vectors of 16 bits a channel, which the compiler maps onto the processor's own registers: NEON's on
// ARM, SSE's on x86. The same sums as the x86 paths, lane for lane, with no comparison of unsigned words and
// no shuffle of single words, which some processors lack and would take a lane at a time.
namespace portable {

// Four texels, or two; the same bits as a texel to a lane; and the bytes that they come from.
using Words = std::uint16_t __attribute__((vector_size(32)));
using Pair = std::uint16_t __attribute__((vector_size(16)));
template <class Vector>
struct Of;
template <>
struct Of<Words> {
  using Texels = std::uint64_t __attribute__((vector_size(32)));
  using Bytes = std::uint8_t __attribute__((vector_size(16)));
};
template <>
struct Of<Pair> {
  using Texels = std::uint64_t __attribute__((vector_size(16)));
  using Bytes = std::uint8_t __attribute__((vector_size(8)));
};
template <class Vector>
using TexelsOf = typename Of<Vector>::Texels;

template <class Vector>
[[gnu::always_inline]] inline Vector wide(const Texel* first) {
  typename Of<Vector>::Bytes bytes;
  std::memcpy(&bytes, first, sizeof bytes);
  return __builtin_convertvector(bytes, Vector);
}

// Capped at full, as x86's packing caps: a word over full has a high byte, and that sets all its bits.
template <class Vector>
[[gnu::always_inline]] inline void store(Vector words, Texel* first) {
  const Vector over = 0 - (((words >> 8) + 0x7FFF) >> 15);
  const auto bytes = __builtin_convertvector(words | over, typename Of<Vector>::Bytes);
  std::memcpy(first, &bytes, sizeof bytes);
}

// A value under 2^16 in each texel's lane, in every word of it.
template <class Texels>
[[gnu::always_inline]] inline Texels inEachWord(Texels values) {
  values |= values << 16;
  return values | values << 32;
}

template <class Vector>
[[gnu::always_inline]] inline Vector inEachWord(std::uint64_t value) {
  return reinterpret_cast<Vector>(inEachWord(TexelsOf<Vector>{} + value));
}

// Each texel's alpha in all four of its words. Alpha is the most significant word of a texel's four, as it is
// the most significant byte of a texel, whichever way round the processor keeps them.
template <class Vector>
[[gnu::always_inline]] inline Vector alphas(Vector texels) {
  return reinterpret_cast<Vector>(inEachWord(reinterpret_cast<TexelsOf<Vector>>(texels) >> 48));
}

// As the x86 paths' between: the sum wraps in 16 bits to the right value.
template <class Vector>
[[gnu::always_inline]] inline Vector between(Vector from, Vector to, Vector weight) {
  return static_cast<Vector>((from << 8) + (to - from) * weight) >> 8;
}

template <Blend mode, class Vector>
[[gnu::always_inline]] inline Vector composited(Vector drawn, Vector there) {
  if constexpr (mode == Blend::Copy) {
    return drawn;
  } else if constexpr (mode == Blend::Over) {
    return drawn + ((there * (256 - alphas(drawn))) >> 8);
  } else if constexpr (mode == Blend::Under) {
    return ((drawn * (256 - alphas(there))) >> 8) + there;
  } else {
    static_assert(mode == Blend::Add);
    return drawn + there;  // capped as it is stored
  }
}

// Texels over pixels one for one, four at a time.
Texel* overFour(const Texel* texel, std::uint32_t strength, Texel* pixel, Texel* last) {
  const Words weight = inEachWord<Words>(strength);
  for (; last - pixel >= 4; pixel += 4, texel += 4) {
    if ((texel[0] | texel[1] | texel[2] | texel[3]) == 0) continue;
    if (strength == 256 && alphaOf(texel[0] & texel[1] & texel[2] & texel[3]) == 0xFF) {
      std::copy(texel, texel + 4, pixel);
      continue;
    }
    store(composited<Blend::Over>((wide<Words>(texel) * weight) >> 8, wide<Words>(pixel)), pixel);
  }
  return pixel;
}

// Smooth samples of two points at once, for pictures that turn or stretch: down between each point's texels
// above and below, then across between what that gives. Every point up to `last` has its four texels within
// the picture.
template <Blend mode>
Texel* twoTurned(const Texel* texels, std::int64_t width, std::uint32_t strength, std::int64_t u,
                 std::int64_t v, std::int64_t stepX, std::int64_t stepY, Texel* pixel, Texel* last) {
  using Halves = TexelsOf<Pair>;
  const Pair weight = inEachWord<Pair>(strength);
  for (; last - pixel >= 2; pixel += 2, u += 2 * stepX, v += 2 * stepY) {
    const std::int64_t u1 = u + stepX, v1 = v + stepY;
    const Texel* const a = texels + (v >> kFraction) * width + (u >> kFraction);
    const Texel* const b = texels + (v1 >> kFraction) * width + (u1 >> kFraction);
    if (mode != Blend::Copy &&
        (a[0] | a[1] | a[width] | a[width + 1] | b[0] | b[1] | b[width] | b[width + 1]) == 0)
      continue;
    const Pair downs = reinterpret_cast<Pair>(
        inEachWord(Halves{std::uint64_t(v), std::uint64_t(v1)} >> (kFraction - 8) & 0xFF));
    const Pair acrosses = reinterpret_cast<Pair>(
        inEachWord(Halves{std::uint64_t(u), std::uint64_t(u1)} >> (kFraction - 8) & 0xFF));
    const auto columnA = reinterpret_cast<Halves>(between(
        wide<Pair>(a), wide<Pair>(a + width), __builtin_shufflevector(downs, downs, 0, 1, 2, 3, 0, 1, 2, 3)));
    const auto columnB = reinterpret_cast<Halves>(between(
        wide<Pair>(b), wide<Pair>(b + width), __builtin_shufflevector(downs, downs, 4, 5, 6, 7, 4, 5, 6, 7)));
    Pair drawn = between(reinterpret_cast<Pair>(__builtin_shufflevector(columnA, columnB, 0, 2)),
                         reinterpret_cast<Pair>(__builtin_shufflevector(columnA, columnB, 1, 3)), acrosses);
    if (strength < 256) drawn = (drawn * weight) >> 8;
    store(composited<mode>(drawn, wide<Pair>(pixel)), pixel);
  }
  return pixel;
}

}  // namespace portable

#ifdef GLOWBOX_WIDE_REGISTERS
#pragma GCC push_options
#pragma GCC target("avx2")
// Texel positions there, and four steps, are kept in 32 bits.
constexpr std::int64_t kWidest = std::int64_t{1} << (31 - kFraction);
constexpr std::int64_t kLongestStep = std::int64_t{1} << 28;

// Each of the 64 bits of a shuffle that stands one 16-bit word in four lanes.
constexpr std::uint64_t wordInFour(int word) {
  return std::uint64_t{0x0101010101010101} * static_cast<std::uint8_t>(2 * word) +
         std::uint64_t{0x0100010001000100};
}

__m256i inQuarters(int first, int second, int third, int fourth) {
  return _mm256_set_epi64x(
      static_cast<long long>(wordInFour(fourth)), static_cast<long long>(wordInFour(third)),
      static_cast<long long>(wordInFour(second)), static_cast<long long>(wordInFour(first)));
}

[[gnu::always_inline]] inline __m256i between4(__m256i from, __m256i to, __m256i by) {
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_slli_epi16(from, 8), _mm256_mullo_epi16(_mm256_sub_epi16(to, from), by)), 8);
}

// Each pixel's alpha in all four of its lanes.
[[gnu::always_inline]] inline __m256i alphas4(__m256i pixels) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, 0xFF), 0xFF);
}

[[gnu::always_inline]] inline __m128i twoPairs(const Texel* first, const Texel* second) {
  return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(second)));
}

// The same sums as OverTwo, and as composite for the other blend modes, four pixels to a register, where the
// processor has registers that wide. Every point up to `last` has its four texels within the picture.
// Upright, a row of pixels stays between the same two rows of texels at the same weight down: it is weighed
// once, and a texel's place is found without a multiply.
template <Blend mode, bool kFull, bool kUpright>
Texel* overFourTurned(const Texel* texels, std::int64_t width, std::uint32_t strength, std::int64_t u,
                      std::int64_t v, std::int64_t stepX, std::int64_t stepY, Texel* pixel, Texel* last) {
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(strength)), full = _mm256_set1_epi16(256);
  // The weights come as across for A to D, then down for A to D; each is stood in the lanes of its pixel.
  const __m256i across = inQuarters(0, 2, 1, 3), downAB = inQuarters(4, 4, 5, 5),
                downCD = inQuarters(6, 6, 7, 7);
  const __m128i stepsX = _mm_set1_epi32(static_cast<int>(4 * stepX)),
                stepsY = _mm_set1_epi32(static_cast<int>(4 * stepY));
  const __m128i fraction = _mm_set1_epi32(0xFF), rowLength = _mm_set1_epi32(static_cast<int>(width));
  const auto four = [](std::int64_t from, std::int64_t step) {
    return _mm_setr_epi32(static_cast<int>(from), static_cast<int>(from + step),
                          static_cast<int>(from + 2 * step), static_cast<int>(from + 3 * step));
  };
  __m128i xs = four(u, stepX), ys = four(v, stepY);
  const Texel* const row = kUpright ? texels + (v >> kFraction) * width : texels;
  const __m256i down = _mm256_set1_epi16(static_cast<short>(v >> (kFraction - 8) & 0xFF));
  for (; last - pixel >= 4; pixel += 4, xs = _mm_add_epi32(xs, stepsX), ys = _mm_add_epi32(ys, stepsY)) {
    alignas(16) std::int32_t index[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(index),
                    kUpright ? _mm_srli_epi32(xs, kFraction)
                             : _mm_add_epi32(_mm_mullo_epi32(_mm_srli_epi32(ys, kFraction), rowLength),
                                             _mm_srli_epi32(xs, kFraction)));
    const Texel* const at[4] = {row + index[0], row + index[1], row + index[2], row + index[3]};
    const __m128i topAB = twoPairs(at[0], at[1]), topCD = twoPairs(at[2], at[3]);
    const __m128i bottomAB = twoPairs(at[0] + width, at[1] + width);
    const __m128i bottomCD = twoPairs(at[2] + width, at[3] + width);
    if constexpr (mode != Blend::Copy) {
      const __m128i any = _mm_or_si128(_mm_or_si128(topAB, topCD), _mm_or_si128(bottomAB, bottomCD));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF) continue;
    }
    // Most of a drawing is flat colour, where all sixteen texels are one, and so is their blend.
    const __m128i one = _mm_shuffle_epi32(topAB, 0);
    const __m128i same =
        _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(topAB, one), _mm_cmpeq_epi32(topCD, one)),
                      _mm_and_si128(_mm_cmpeq_epi32(bottomAB, one), _mm_cmpeq_epi32(bottomCD, one)));
    const bool flat = _mm_movemask_epi8(same) == 0xFFFF;
    if (kFull && flat &&
        (mode == Blend::Copy ||
         (mode == Blend::Over && alphaOf(static_cast<Texel>(_mm_cvtsi128_si32(one))) == 0xFF))) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), one);
      continue;
    }
    __m256i drawn;
    if (flat) {
      drawn = _mm256_cvtepu8_epi16(one);
    } else {
      const __m256i sums = _mm256_broadcastsi128_si256(
          _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(xs, kFraction - 8), fraction),
                          _mm_and_si128(_mm_srli_epi32(ys, kFraction - 8), fraction)));
      const __m256i ab = between4(_mm256_cvtepu8_epi16(topAB), _mm256_cvtepu8_epi16(bottomAB),
                                  kUpright ? down : _mm256_shuffle_epi8(sums, downAB));
      const __m256i cd = between4(_mm256_cvtepu8_epi16(topCD), _mm256_cvtepu8_epi16(bottomCD),
                                  kUpright ? down : _mm256_shuffle_epi8(sums, downCD));
      // In the lanes of A and C, then B and D: put back in order.
      drawn = _mm256_permute4x64_epi64(between4(_mm256_unpacklo_epi64(ab, cd), _mm256_unpackhi_epi64(ab, cd),
                                                _mm256_shuffle_epi8(sums, across)),
                                       0xD8);
    }
    // Times 256, then shifted back: nothing to do at full strength.
    if constexpr (!kFull) drawn = _mm256_srli_epi16(_mm256_mullo_epi16(drawn, weight), 8);
    // What is there is not read for a copy.
    const auto thereNow = [pixel] {
      return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel)));
    };
    __m256i composited;
    if constexpr (mode == Blend::Copy) {
      composited = drawn;
    } else if constexpr (mode == Blend::Over) {
      const __m256i there = thereNow();
      composited = _mm256_add_epi16(
          drawn, _mm256_srli_epi16(_mm256_mullo_epi16(there, _mm256_sub_epi16(full, alphas4(drawn))), 8));
    } else if constexpr (mode == Blend::Under) {
      const __m256i there = thereNow();
      composited = _mm256_add_epi16(
          _mm256_srli_epi16(_mm256_mullo_epi16(drawn, _mm256_sub_epi16(full, alphas4(there))), 8), there);
    } else {
      static_assert(mode == Blend::Add);
      composited = _mm256_add_epi16(drawn, thereNow());  // capped as it is packed
    }
    const __m256i packed =
        _mm256_permute4x64_epi64(_mm256_packus_epi16(composited, _mm256_setzero_si256()), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm256_castsi256_si128(packed));
  }
  return pixel;
}
#pragma GCC pop_options

bool hasWideRegisters() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

template <Blend mode>
[[gnu::always_inline]] inline void composite(Texel drawn, std::uint32_t strength, Texel* pixel) {
  if constexpr (mode == Blend::Over || mode == Blend::Under || mode == Blend::Add) {
    if (drawn == 0) return;
  }
  if (strength < 256) drawn = scaled(drawn, strength);
  if constexpr (mode == Blend::Over) {
    if (alphaOf(drawn) == 0xFF) {
      *pixel = drawn;
      return;
    }
  }
  *pixel = blended<mode>(drawn, *pixel);
}

// Composites texels over pixels one for one, four at a time, and returns the first pixel that it leaves.
template <Lanes lanes>
Texel* overFourAtATime(const Texel* texel, std::uint32_t strength, Texel* pixel, Texel* last) {
  if constexpr (lanes == Lanes::One) return pixel;
  if constexpr (lanes == Lanes::Portable) return portable::overFour(texel, strength, pixel, last);
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), opaque = weightOf16(0xFF), weight = weightOf16(strength);
  for (; last - pixel >= 4; pixel += 4, texel += 4) {
    const __m128i drawn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(drawn, zero)) == 0xFFFF) continue;
    if (strength == 256 &&
        (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_srli_epi32(drawn, 24), opaque)) & 0x3333) == 0x3333) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), drawn);
      continue;
    }
    const __m128i there = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
    const __m128i low = compositeOver(wide(drawn), wide(there), weight);
    const __m128i high =
        compositeOver(_mm_unpackhi_epi8(drawn, zero), _mm_unpackhi_epi8(there, zero), weight);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_packus_epi16(low, high));
  }
#endif
  return pixel;
}

// The blend modes whose pixels that sample four texels have a path that composites four at a time.
template <Blend mode>
constexpr bool kLaidFourTurned =
    mode == Blend::Copy || mode == Blend::Over || mode == Blend::Under || mode == Blend::Add;

// Whether composite's pixels that sample four texels can be composited several at a time.
template <Blend mode, Lanes lanes>
constexpr bool kLaysSeveralTurned = lanes == Lanes::Sse2  ? mode == Blend::Over
                                    : lanes == Lanes::One ? false
                                                          : kLaidFourTurned<mode>;

// Composites the pixels up to `last`, whose points all have their four texels in the picture, several at a
// time where it can, and returns the first pixel that it leaves, with `u` and `v` moved on to it.
template <Blend mode, Lanes lanes>
Texel* overWithin(const Pixels& source, std::uint32_t strength, std::int64_t& u, std::int64_t& v,
                  std::int64_t stepX, std::int64_t stepY, Texel* pixel, Texel* last) {
  // The step from a row to the next: a band may lie in a wider bitmap.
  const std::int64_t width = source.pitch();
  const Texel* const texels = source.row(0);
  Texel* const first = pixel;
  if constexpr (lanes == Lanes::Portable) {
    if constexpr (kLaidFourTurned<mode>)
      pixel = portable::twoTurned<mode>(texels, width, strength, u, v, stepX, stepY, pixel, last);
    u += (pixel - first) * stepX;
    v += (pixel - first) * stepY;
    return pixel;
  }
#ifdef __SSE2__
  const OverTwo over(strength);
#ifdef GLOWBOX_WIDE_REGISTERS
  if constexpr (kLaidFourTurned<mode> && lanes == Lanes::Avx2)
    if (width < kWidest && source.size().height < kWidest && std::abs(stepX) < kLongestStep &&
        std::abs(stepY) < kLongestStep)
      pixel =
          stepY == 0 ? (strength == 256 ? overFourTurned<mode, true, true>(texels, width, strength, u, v,
                                                                           stepX, stepY, pixel, last)
                                        : overFourTurned<mode, false, true>(texels, width, strength, u, v,
                                                                            stepX, stepY, pixel, last))
          : strength == 256
              ? overFourTurned<mode, true, false>(texels, width, strength, u, v, stepX, stepY, pixel, last)
              : overFourTurned<mode, false, false>(texels, width, strength, u, v, stepX, stepY, pixel, last);
#endif
  u += (pixel - first) * stepX;
  v += (pixel - first) * stepY;
  if constexpr (mode != Blend::Over) return pixel;
  for (; last - pixel >= 2; pixel += 2, u += 2 * stepX, v += 2 * stepY) {
    const std::int64_t u1 = u + stepX, v1 = v + stepY;
    const Texel* a = texels + (v >> kFraction) * width + (u >> kFraction);
    const Texel* b = texels + (v1 >> kFraction) * width + (u1 >> kFraction);
    over.composite(a, a + width, static_cast<std::uint32_t>(u >> (kFraction - 8) & 0xFF),
                   static_cast<std::uint32_t>(v >> (kFraction - 8) & 0xFF), b, b + width,
                   static_cast<std::uint32_t>(u1 >> (kFraction - 8) & 0xFF),
                   static_cast<std::uint32_t>(v1 >> (kFraction - 8) & 0xFF), pixel);
  }
#endif
  return pixel;
}

template <Blend mode, Lanes lanes>
void drawWith(Pixels& canvas, const Placing& placing, int left, int right, int top, int bottom) {
  const Pixels& source = *placing.source;
  const int width = source.size().width, height = source.size().height;
  const Matrix back = placing.toCanvas.inverse();
  const auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * kOne)); };
  // Positions in the source, times 2^16, from the corner of its first texel.
  const std::int64_t minX = fixed(placing.texels.x - placing.sourceAt.x);
  const std::int64_t maxX = fixed(placing.texels.right() - placing.sourceAt.x);
  const std::int64_t minY = fixed(placing.texels.y - placing.sourceAt.y);
  const std::int64_t maxY = fixed(placing.texels.bottom() - placing.sourceAt.y);
  const std::int64_t stepX = fixed(back.a), stepY = fixed(back.b);
  const Stride strideX(stepX), strideY(stepY);
  const std::uint32_t strength = weightOf(toByte(placing.alpha));
  // Each pixel is stepped to from the corner where the picture begins, so that it shows the same however the
  // picture is cut into parts or bands: from each band's own corner, a pixel on a seam between two could
  // round into both, or into neither.
  const Rect box = placing.toCanvas(placing.whole.empty() ? placing.texels : placing.whole);
  const int originX = static_cast<int>(std::floor(box.x)), originY = static_cast<int>(std::floor(box.y));
  const double x = originX + 0.5, y = originY + 0.5;
  const std::int64_t downX = fixed(back.c), downY = fixed(back.d);
  const std::int64_t cornerX =
      fixed(back.a * x + back.c * y + back.tx - placing.sourceAt.x) + (left - originX) * stepX;
  const std::int64_t cornerY =
      fixed(back.b * x + back.d * y + back.ty - placing.sourceAt.y) + (left - originX) * stepY;

  for (int row = top; row < bottom; ++row) {
    const std::int64_t u0 = cornerX + (row - originY) * downX, v0 = cornerY + (row - originY) * downY;
    std::int64_t first = 0, end = right - left;
    strideX.keepWithin(u0, minX, maxX, first, end);
    strideY.keepWithin(v0, minY, maxY, first, end);
    if (first >= end) continue;

    // Sampled at texel centres.
    std::int64_t u = u0 + first * stepX - kOne / 2, v = v0 + first * stepY - kOne / 2;
    Texel* pixel = canvas.row(row) + left + first;
    Texel* const last = canvas.row(row) + left + end;
    const bool onTexels = (u & (kOne - 1)) == 0 && (v & (kOne - 1)) == 0;
    if (stepX == kOne && stepY == 0 && onTexels && v >= 0 && (v >> kFraction) < height) {
      // Texel for pixel.
      const Texel* texel = source.row(static_cast<int>(v >> kFraction));
      int column = static_cast<int>(u >> kFraction);
      if (column >= 0 && column + (last - pixel) <= width) {
        if constexpr (mode == Blend::Copy) {
          if (strength == 256) {
            std::copy(texel + column, texel + column + (last - pixel), pixel);
            continue;
          }
        }
        if constexpr (mode == Blend::Over) {
          Texel* const start = pixel;
          pixel = overFourAtATime<lanes>(texel + column, strength, pixel, last);
          column += static_cast<int>(pixel - start);
        }
      }
      for (; pixel < last; ++pixel, ++column)
        composite<mode>(texel[std::clamp(column, 0, width - 1)], strength, pixel);
    } else if (stepY == 0 && !kLaysSeveralTurned<mode, lanes>) {
      // Upright: one pair of source rows, and one weight down, for the whole row.
      const int upper = static_cast<int>(v >> kFraction);
      const std::uint32_t down = static_cast<std::uint32_t>(v >> (kFraction - 8) & 0xFF);
      const Texel* above = source.row(std::clamp(upper, 0, height - 1));
      const Texel* below = source.row(std::clamp(upper + 1, 0, height - 1));
      for (; pixel < last; ++pixel, u += stepX) {
        const int column = static_cast<int>(u >> kFraction);
        const std::uint32_t across = static_cast<std::uint32_t>(u >> (kFraction - 8) & 0xFF);
        const Pair a = pairAt(above, column, width), b = pairAt(below, column, width);
        if constexpr (mode == Blend::Over || mode == Blend::Under || mode == Blend::Add) {
          if ((a.left | a.right | b.left | b.right) == 0) continue;
        }
        composite<mode>(blendedFour<lanes>(a.left, a.right, b.left, b.right, across, down), strength, pixel);
      }
    } else {
      // Where a point's four texels lie within the picture, several at a time; near its edge, one at a time.
      Texel *from = last, *to = last;
      if constexpr (kLaysSeveralTurned<mode, lanes>) {
        std::int64_t within = 0, beyond = last - pixel;
        strideX.keepWithin(u, 0, std::int64_t{width - 1} << kFraction, within, beyond);
        strideY.keepWithin(v, 0, std::int64_t{height - 1} << kFraction, within, beyond);
        if (within < beyond) {
          from = pixel + within;
          to = pixel + beyond;
        }
      }
      for (; pixel < last; ++pixel, u += stepX, v += stepY) {
        if (pixel == from) {
          pixel = overWithin<mode, lanes>(source, strength, u, v, stepX, stepY, pixel, to);
          if (pixel == last) break;
        }
        const int column = static_cast<int>(u >> kFraction), upper = static_cast<int>(v >> kFraction);
        const std::uint32_t across = static_cast<std::uint32_t>(u >> (kFraction - 8) & 0xFF);
        const std::uint32_t down = static_cast<std::uint32_t>(v >> (kFraction - 8) & 0xFF);
        const Pair a = pairAt(source.row(std::clamp(upper, 0, height - 1)), column, width);
        const Pair b = pairAt(source.row(std::clamp(upper + 1, 0, height - 1)), column, width);
        if constexpr (mode == Blend::Over || mode == Blend::Under || mode == Blend::Add) {
          if ((a.left | a.right | b.left | b.right) == 0) continue;
        }
        composite<mode>(blendedFour<lanes>(a.left, a.right, b.left, b.right, across, down), strength, pixel);
      }
    }
  }
}

template <Lanes lanes>
void drawIn(Pixels& canvas, const Placing& placing, Blend blend, int left, int right, int top, int bottom) {
  switch (blend) {
    case Blend::Copy: return drawWith<Blend::Copy, lanes>(canvas, placing, left, right, top, bottom);
    case Blend::Over: return drawWith<Blend::Over, lanes>(canvas, placing, left, right, top, bottom);
    case Blend::Under: return drawWith<Blend::Under, lanes>(canvas, placing, left, right, top, bottom);
    case Blend::Add: return drawWith<Blend::Add, lanes>(canvas, placing, left, right, top, bottom);
    case Blend::KeepWhereDrawn:
      return drawWith<Blend::KeepWhereDrawn, lanes>(canvas, placing, left, right, top, bottom);
  }
}

std::atomic<Lanes> lanesInUse = [] { return lanesHere().back(); }();

}  // namespace

std::uint8_t toByte(float share) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

void draw(Pixels& canvas, const Placing& placing, const Rect& part, Blend blend) {
  if (!placing.source || placing.source->size().width == 0) return;
  if (blend != Blend::Copy && toByte(placing.alpha) == 0) return;
  const Rect box = placing.toCanvas(placing.texels).intersection(part);
  if (box.empty()) return;
  const auto [left, right] = pixelsOf(box.x, box.right(), canvas.size().width);
  const auto [top, bottom] = pixelsOf(box.y, box.bottom(), canvas.size().height);
  if (left == right || top == bottom) return;
  switch (lanesInUse.load(std::memory_order_relaxed)) {
    case Lanes::One: return drawIn<Lanes::One>(canvas, placing, blend, left, right, top, bottom);
    case Lanes::Portable: return drawIn<Lanes::Portable>(canvas, placing, blend, left, right, top, bottom);
#ifdef __SSE2__
    case Lanes::Sse2: return drawIn<Lanes::Sse2>(canvas, placing, blend, left, right, top, bottom);
#endif
#ifdef GLOWBOX_WIDE_REGISTERS
    case Lanes::Avx2: return drawIn<Lanes::Avx2>(canvas, placing, blend, left, right, top, bottom);
#endif
    default: return;
  }
}

std::vector<Lanes> lanesHere() {
  std::vector<Lanes> here{Lanes::One, Lanes::Portable};
#ifdef __SSE2__
  here.push_back(Lanes::Sse2);
#endif
#ifdef GLOWBOX_WIDE_REGISTERS
  if (hasWideRegisters()) here.push_back(Lanes::Avx2);
#endif
  return here;
}

void useLanes(Lanes lanes) {
  const std::vector<Lanes> here = lanesHere();
  if (std::ranges::find(here, lanes) == here.end())
    throw std::invalid_argument("this processor has no such lanes");
  lanesInUse = lanes;
}

namespace {

Texel texelOf(Colour colour) {
  const std::uint32_t alpha = toByte(colour.alpha);
  const auto channel = [&](float share) { return static_cast<Texel>(toByte(share * colour.alpha)); };
  return alpha << 24 | channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
}

}  // namespace

void fill(Pixels& canvas, const Rect& part, Colour colour) {
  const auto [left, right] = pixelsOf(part.x, part.right(), canvas.size().width);
  const auto [top, bottom] = pixelsOf(part.y, part.bottom(), canvas.size().height);
  const Texel texel = texelOf(colour);
  for (int row = top; row < bottom; ++row) std::fill(canvas.row(row) + left, canvas.row(row) + right, texel);
}

void copy(const Pixels& from, Pixels& to, const Rect& part) {
  const auto [left, right] = pixelsOf(part.x, part.right(), to.size().width);
  const auto [top, bottom] = pixelsOf(part.y, part.bottom(), to.size().height);
  for (int row = top; row < bottom; ++row)
    std::copy(from.row(row) + left, from.row(row) + right, to.row(row) + left);
}

void recolour(Pixels& canvas, Colour colour) {
  const Texel texel = texelOf({colour.red, colour.green, colour.blue, 1});
  for (int row = 0; row < canvas.size().height; ++row) {
    Texel* pixel = canvas.row(row);
    for (int column = 0; column < canvas.size().width; ++column, ++pixel)
      *pixel = scaled(texel, weightOf(alphaOf(*pixel)));
  }
}

namespace {

// Adds each channel of the texels, times `weight` / 256, to its sum.
template <Lanes lanes>
void addScaled(const Texel* texels, int count, std::uint32_t weight, std::uint16_t* sums) {
  int done = 0;
  if constexpr (lanes == Lanes::Portable) {
    const portable::Words by = portable::inEachWord<portable::Words>(weight);
    for (; count - done >= 4; done += 4) {
      portable::Words sum;
      std::memcpy(&sum, sums + 4 * done, sizeof sum);
      sum += (portable::wide<portable::Words>(texels + done) * by) >> 8;
      std::memcpy(sums + 4 * done, &sum, sizeof sum);
    }
  }
#ifdef __SSE2__
  const __m128i by = weightOf16(weight);
  for (; kX86Lanes(lanes) && count - done >= 2; done += 2) {
    __m128i* const at = reinterpret_cast<__m128i*>(sums + 4 * done);
    const __m128i scaled = _mm_srli_epi16(_mm_mullo_epi16(wide(loadedPair(texels + done)), by), 8);
    _mm_storeu_si128(at, _mm_add_epi16(_mm_loadu_si128(at), scaled));
  }
#endif
  for (; done < count; ++done) {
    for (int channel = 0; channel < 4; ++channel)
      sums[4 * done + channel] +=
          static_cast<std::uint16_t>((texels[done] >> 8 * channel & 0xFF) * weight >> 8);
  }
}

template <Lanes lanes>
void spreadIn(const Pixels& from, Pixels& to, Size size, bool down, std::span<const float> shares) {
  const int reach = static_cast<int>(shares.size()) / 2;
  std::vector<std::uint16_t> sums(static_cast<size_t>(size.width) * 4);
  for (int row = 0; row < size.height; ++row) {
    std::fill(sums.begin(), sums.end(), 0);
    for (int step = -reach; step <= reach; ++step) {
      const int sourceRow = down ? row + step : row, shift = down ? 0 : step;
      if (sourceRow < 0 || sourceRow >= size.height) continue;
      const int first = std::max(0, -shift), end = std::min(size.width, size.width - shift);
      if (first < end)
        addScaled<lanes>(from.row(sourceRow) + first + shift, end - first,
                         weightOf(toByte(shares[step + reach])), sums.data() + 4 * first);
    }
    Texel* const pixels = to.row(row);
    int column = 0;
    if constexpr (lanes == Lanes::Portable) {
      for (; size.width - column >= 4; column += 4) {
        portable::Words sum;
        std::memcpy(&sum, sums.data() + 4 * column, sizeof sum);
        portable::store(sum, pixels + column);
      }
    }
#ifdef __SSE2__
    // The sums of up to 128 bytes fit in a signed 16 bits, which packing caps at full.
    for (; kX86Lanes(lanes) && size.width - column >= 4; column += 4) {
      const __m128i* const at = reinterpret_cast<const __m128i*>(sums.data() + 4 * column);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + column),
                       _mm_packus_epi16(_mm_loadu_si128(at), _mm_loadu_si128(at + 1)));
    }
#endif
    for (; column < size.width; ++column) {
      Texel texel = 0;
      for (int channel = 0; channel < 4; ++channel)
        texel |= Texel{std::min<std::uint16_t>(sums[4 * column + channel], 0xFF)} << 8 * channel;
      pixels[column] = texel;
    }
  }
}

}  // namespace

void spread(const Pixels& from, Pixels& to, Size size, bool down, std::span<const float> shares) {
  switch (lanesInUse.load(std::memory_order_relaxed)) {
    case Lanes::One: return spreadIn<Lanes::One>(from, to, size, down, shares);
    case Lanes::Portable: return spreadIn<Lanes::Portable>(from, to, size, down, shares);
    default: return spreadIn<Lanes::Sse2>(from, to, size, down, shares);
  }
}

}  // namespace glowbox
