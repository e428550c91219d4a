/*
 * Searches UTF-16 text forward for either of two characters, in blocks where SSE2 is available and
 * singly otherwise. The block loops pass the offset they stop at to the scalar loop, which tests
 * the tail and returns npos if nothing matched. A search for one character passes it as both.
 */
#include "TextSearch.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define BRINDLE_SEARCH_SSE2 1
#endif

namespace
{
template <typename Matches>
std::size_t FindScalar(std::u16string_view text, std::size_t from, Matches matches)
{
    for (std::size_t i = from; i < text.size(); ++i)
    {
        if (matches(text[i]))
            return i;
    }
    return std::u16string_view::npos;
}
} // namespace

std::size_t FindEither(std::u16string_view text, std::size_t from, char16_t a, char16_t b)
{
    std::size_t i = from;
#ifdef BRINDLE_SEARCH_SSE2
    const __m128i wantA = _mm_set1_epi16(static_cast<short>(a));
    const __m128i wantB = _mm_set1_epi16(static_cast<short>(b));
    const auto hitsAt = [&](std::size_t at)
    {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        return _mm_or_si128(_mm_cmpeq_epi16(chunk, wantA), _mm_cmpeq_epi16(chunk, wantB));
    };
    // Sixteen characters a round, then the rest of the last eight.
    for (; i + 16 <= text.size(); i += 16)
    {
        // Each character owns two mask bits, so the second eight start at bit 16. A hit at
        // character 9 sets bits 18 and 19; the lowest, 18, halved gives 9.
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hitsAt(i))) |
                              static_cast<unsigned>(_mm_movemask_epi8(hitsAt(i + 8))) << 16;
        if (mask)
            return i + static_cast<std::size_t>(std::countr_zero(mask)) / 2;
    }
    // Runs at most once: of 29 characters searched from 0, this tests 16 to 23 and leaves 24 to
    // 28.
    for (; i + 8 <= text.size(); i += 8)
    {
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hitsAt(i))))
            return i + static_cast<std::size_t>(std::countr_zero(mask)) / 2;
    }
#endif
    return FindScalar(text, i, [a, b](char16_t ch) { return ch == a || ch == b; });
}

std::size_t FindChar(std::u16string_view text, std::size_t from, char16_t ch)
{
    return FindEither(text, from, ch, ch);
}
