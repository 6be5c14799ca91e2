#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "engine/pixels.h"

// The vocabulary of the AVX2 kernels. The compiler's vector types bring the operators: they work
// lane by lane, a comparison gives -1 or 0, and `mask ? a : b` selects.
//
// The linker keeps one copy of an inline function or template for the whole program, and that
// could be one compiled here. So everything in this folder has internal linkage, and it calls no
// inline function from elsewhere, not even std::min. A test checks the object files for that.
namespace Ovscale {
namespace {

using Bytes = uint8_t __attribute__((vector_size(32)));
using SignedBytes = int8_t __attribute__((vector_size(32)));
using Words = int16_t __attribute__((vector_size(32)));
using UnsignedWords = uint16_t __attribute__((vector_size(32)));
using Longs = int32_t __attribute__((vector_size(32)));

constexpr ptrdiff_t kBytes = 32;
constexpr ptrdiff_t kWords = 16;

// Calls `block(i)` for blocks of `size` that cover 0 to `count`, which is at least `size`. The
// last may overlap the one before it, so doing an element twice must do no harm.
template <class Block>
[[gnu::flatten]] inline void ForEachBlock(ptrdiff_t count, ptrdiff_t size, Block block) {
    const ptrdiff_t last = count - size;
    for (ptrdiff_t i = 0; i < count; i += size) {
        block(i < last ? i : last);
    }
}

// --- Lanes

template <class To, class From>
inline To As(From vector) {
    return reinterpret_cast<To>(vector);
}

template <class Vector>
inline __m256i Raw(Vector vector) {
    return As<__m256i>(vector);
}

inline Words AllWords(int value) {
    return As<Words>(_mm256_set1_epi16(static_cast<int16_t>(value)));
}

template <class Vector>
inline Vector Min(Vector a, Vector b) {
    return a < b ? a : b;
}

template <class Vector>
inline Vector Max(Vector a, Vector b) {
    return a > b ? a : b;
}

template <class Vector>
inline Vector Abs(Vector a) {
    return a < 0 ? -a : a;
}

inline Words Clamp(Words value, int low, int high) {
    return Min(Max(value, AllWords(low)), AllWords(high));
}

// One bit for each byte of a comparison's result.
template <class Mask>
inline uint32_t Bits(Mask mask) {
    return _mm256_movemask_epi8(Raw(mask));
}

// Calls `visit(i)` for each lane that is set.
template <class Visit>
inline void ForEachLane(Words mask, Visit visit) {
    for (uint32_t bits = Bits(mask) & 0x5555'5555; bits != 0; bits &= bits - 1) {
        visit(__builtin_ctz(bits) / 2);
    }
}

// Each half of the result takes the bytes that `picks` names from the same half of `bytes`.
constexpr int8_t kPickZero = -128;

template <class Vector, class Picks>
inline Vector Pick(Vector bytes, Picks picks) {
    return As<Vector>(_mm256_shuffle_epi8(Raw(bytes), Raw(picks)));
}

// Words that lie in memory as a byte of `first` and then a byte of `second`.
inline Words JoinBytes(Words first, Words second) {
    return (first & 255) | As<Words>(As<UnsignedWords>(second) << 8);
}

// --- Sixteen values of 32 bits, in an order that only Narrow undoes

struct Wide {
    Longs low;
    Longs high;
};

inline Wide JoinWords(Words first, Words second) {
    return {As<Longs>(__builtin_shufflevector(first, second, 0, 16, 1, 17, 2, 18, 3, 19, 8, 24, 9,
                                              25, 10, 26, 11, 27)),
            As<Longs>(__builtin_shufflevector(first, second, 4, 20, 5, 21, 6, 22, 7, 23, 12, 28, 13,
                                              29, 14, 30, 15, 31))};
}

inline Wide WidenUnsigned(Words value) {
    return JoinWords(value, Words{});
}

inline Words Narrow(Longs low, Longs high) {
    return As<Words>(_mm256_packs_epi32(Raw(low), Raw(high)));
}

// Of two pairs of words in each lane.
inline Longs DotProduct(Longs a, Longs b) {
    return As<Longs>(_mm256_madd_epi16(Raw(a), Raw(b)));
}

// --- Memory. No address needs to be aligned, and only the bytes named are touched.

template <class Vector>
inline Vector Load(const void* address) {
    return As<Vector>(_mm256_loadu_si256(static_cast<const __m256i_u*>(address)));
}

template <class Vector>
inline void Store(void* address, Vector vector) {
    _mm256_storeu_si256(static_cast<__m256i_u*>(address), Raw(vector));
}

inline __m128i LoadHalf(const void* address) {
    return _mm_loadu_si128(static_cast<const __m128i_u*>(address));
}

inline void StoreHalf(void* address, __m128i half) {
    _mm_storeu_si128(static_cast<__m128i_u*>(address), half);
}

inline Words LoadHalves(const void* low, const void* high) {
    return As<Words>(_mm256_set_m128i(LoadHalf(high), LoadHalf(low)));
}

inline Words LoadIntoBothHalves(const void* address) {
    return As<Words>(_mm256_broadcastsi128_si256(LoadHalf(address)));
}

// Sixteen bytes as words, and back, clamped to 0 to 255.
inline Words LoadValues(const uint8_t* address) {
    return As<Words>(_mm256_cvtepu8_epi16(LoadHalf(address)));
}

inline void StoreValues(uint8_t* address, Words values) {
    StoreHalf(address, _mm_packus_epi16(_mm256_castsi256_si128(Raw(values)),
                                        _mm256_extracti128_si256(Raw(values), 1)));
}

// The even and the odd ones of 32 lattice positions in a direction field.
inline Words LoadEven(const int8_t* field) {
    return As<Words>(Load<UnsignedWords>(field) << 8) >> 8;
}

inline Words LoadOdd(const int8_t* field) {
    return Load<Words>(field) >> 8;
}

// A constant for Pick, the same in both halves: byte i takes byte `source(i)`, or else is zero.
struct PickTable {
    int8_t picks[kBytes];

    template <class Source>
    constexpr explicit PickTable(Source source) : picks{} {
        for (int i = 0; i < kBytes; ++i) {
            const auto from = source(i % 16);
            picks[i] = from >= 0 && from < 16 ? static_cast<int8_t>(from) : kPickZero;
        }
    }
};

template <class Vector>
inline Vector Pick(Vector bytes, const PickTable& table) {
    return Pick(bytes, Load<Bytes>(table.picks));
}

// Sixteen bytes that lie `Step` apart, as words: one channel of sixteen pixels.
template <ptrdiff_t Step, ptrdiff_t From = 0>
inline Words LoadEvery(const uint8_t* address) {
    constexpr ptrdiff_t kLastStart = 7 * Step - 15;
    constexpr ptrdiff_t kStart = From < kLastStart ? From : kLastStart;
    static constexpr PickTable kPicks([](int i) { return i % 2 ? -1 : i / 2 * Step - kStart; });
    const Words part = Pick(LoadHalves(address + kStart, address + 8 * Step + kStart), kPicks);
    if constexpr (kStart == kLastStart) {
        return part;
    } else {
        return part | LoadEvery<Step, From + 16>(address);
    }
}

}  // namespace
}  // namespace Ovscale
