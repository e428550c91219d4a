#include "Ansi.h"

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
} // namespace

CString AnsiToWide(std::string_view bytes)
{
    CString text;
    WCHAR* out = text.GetBufferSetLength(static_cast<int>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        unsigned char byte = static_cast<unsigned char>(bytes[i]);
        out[i] = (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : static_cast<char16_t>(byte);
    }
    return text;
}
