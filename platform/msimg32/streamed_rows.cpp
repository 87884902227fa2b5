// SPDX-License-Identifier: MIT
#include "platform/msimg32/streamed_rows.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace msimg32 {

#if defined(__SSE2__)

namespace {

constexpr size_t perStore = sizeof(__m128i) / sizeof(uint32_t);

// Pixels before `to` reaches a 16-byte boundary (none when it cannot).
size_t leadIn(const uint32_t* to, size_t count)
{
    // An address 4 bytes past a boundary needs (16 - 4) / 4 = 3 pixels; an aligned one needs 0,
    // thanks to the second remainder.
    const size_t misplaced = reinterpret_cast<uintptr_t>(to) % sizeof(__m128i);
    // Whole-pixel steps never reach a boundary from here, so the entire row goes to ordinary
    // stores.
    if (misplaced % sizeof(uint32_t) != 0)
        return count;
    return std::min(count, (sizeof(__m128i) - misplaced) % sizeof(__m128i) / sizeof(uint32_t));
}

}  // namespace

void streamCopy(uint32_t* to, const uint32_t* from, size_t count)
{
    // The streaming store demands a 16-byte aligned target, while the source may lie anywhere. Ten
    // pixels with a lead-in of 3 become 3 ordinary, 4 streamed and 3 ordinary.
    const size_t head = leadIn(to, count);
    std::copy(from, from + head, to);
    size_t i = head;
    for (; i + perStore <= count; i += perStore)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
    std::copy(from + i, from + count, to + i);
}

void streamFill(uint32_t* to, uint32_t pixel, size_t count)
{
    const size_t head = leadIn(to, count);
    std::fill(to, to + head, pixel);
    const __m128i four = _mm_set1_epi32(int(pixel));
    size_t i = head;
    for (; i + perStore <= count; i += perStore)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), four);
    std::fill(to + i, to + count, pixel);
}

// Streaming stores are weakly ordered. The fence puts this thread's own ones before its later
// stores, so each thread that streamed has to call it.
void finishStreaming() { _mm_sfence(); }

#else

void streamCopy(uint32_t* to, const uint32_t* from, size_t count) { std::copy(from, from + count, to); }
void streamFill(uint32_t* to, uint32_t pixel, size_t count) { std::fill(to, to + count, pixel); }
void finishStreaming() {}

#endif

}  // namespace msimg32
