#include "Ansi.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace
{
// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes that code page leaves
// undefined (81, 8D, 8F, 90, 9D) map to the C1 control of the same value, as Windows does.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char16_t ToWide(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return (value >= 0x80 && value <= 0x9F) ? kHighControls[value - 0x80] : static_cast<char16_t>(value);
}
} // namespace

CString AnsiToWide(std::string_view bytes)
{
    CString text;
    WCHAR* out = text.GetBufferSetLength(static_cast<int>(bytes.size()));
    size_t i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time widen as they are, unless one of them lies in 80-9F.
    const __m128i zero = _mm_setzero_si128();
    const __m128i topThreeBits = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i highControl = _mm_set1_epi8(static_cast<char>(0x80));
    for (; i + 16 <= bytes.size(); i += 16)
    {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(chunk, topThreeBits), highControl)))
        {
            for (size_t j = i; j < i + 16; ++j)
                out[j] = ToWide(bytes[j]);
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
    }
#endif
    for (; i < bytes.size(); ++i)
        out[i] = ToWide(bytes[i]);
    return text;
}
