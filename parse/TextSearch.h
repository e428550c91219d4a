// Forward searches over UTF-16 text and bytes, one SSE2 register at a time where available: the
// parsers spend most of their time looking for the next bracket, equals sign or quote. They are
// inline because most searches end within a register or two, where a call would cost as much as
// the search.
#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define BRINDLE_SEARCH_SSE2 1
#endif

namespace text_search_detail
{
template <typename Char, typename Matches>
std::size_t FindScalar(std::basic_string_view<Char> text, std::size_t from, Matches matches)
{
    for (std::size_t i = from; i < text.size(); ++i)
    {
        if (matches(text[i]))
            return i;
    }
    return std::basic_string_view<Char>::npos;
}
} // namespace text_search_detail

// Offset of the first a or b at or after from, or npos.
inline std::size_t FindEither(std::u16string_view text, std::size_t from, char16_t a, char16_t b)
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
    // Sixteen characters a round, their two hit masks packed to one bit per character: most names
    // and values end within the first round, so whether they do is easy to predict. Then the rest
    // of the last eight.
    for (; i + 16 <= text.size(); i += 16)
    {
        if (const unsigned mask =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(hitsAt(i), hitsAt(i + 8)))))
            return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    for (; i + 8 <= text.size(); i += 8)
    {
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hitsAt(i))))
            return i + static_cast<std::size_t>(std::countr_zero(mask)) / 2;
    }
#endif
    return text_search_detail::FindScalar(text, i, [a, b](char16_t ch) { return ch == a || ch == b; });
}

// Offset of the first ch at or after from, or npos.
inline std::size_t FindChar(std::u16string_view text, std::size_t from, char16_t ch)
{
    return FindEither(text, from, ch, ch);
}

// Offset of the first line feed, carriage return or tab byte at or after from, or npos.
inline std::size_t FindLineBreak(std::string_view bytes, std::size_t from)
{
    std::size_t i = from;
#ifdef BRINDLE_SEARCH_SSE2
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i tab = _mm_set1_epi8('\t');
    for (; i + 16 <= bytes.size(); i += 16)
    {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, lineFeed), _mm_cmpeq_epi8(chunk, carriageReturn)),
                         _mm_cmpeq_epi8(chunk, tab));
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)))
            return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
    return text_search_detail::FindScalar(bytes, i,
                                          [](char ch) { return ch == '\n' || ch == '\r' || ch == '\t'; });
}
