// UTF-16 text with the operations the module needs.
#pragma once

#include "SmallBlocks.h"
#include "Types.h"

#include <functional>
#include <string>
#include <string_view>

class CString
{
public:
    // The string's own storage. Short texts come and go by the thousand with a parsed document, so
    // its memory is kept per thread; a std::u16string, with the standard allocator, cannot hand its
    // memory over and is copied. A text built piecewise in a Buffer moves in without a copy.
    using Buffer = std::basic_string<WCHAR, std::char_traits<WCHAR>, CSmallBlockAllocator<WCHAR>>;

    CString() = default;
    CString(Buffer&& text) noexcept : m_str(std::move(text)) {}
    CString(const WCHAR* text) : m_str(text ? text : u"") {}
    CString(const WCHAR* text, int length) : m_str(text, static_cast<size_t>(length)) {}
    CString(const std::u16string& text) : m_str(text) {}
    CString(std::u16string_view text) : m_str(text) {}
    explicit CString(WCHAR ch, int repeat = 1) : m_str(static_cast<size_t>(repeat), ch) {}

    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    WCHAR GetAt(int index) const { return m_str[static_cast<size_t>(index)]; }
    WCHAR operator[](int index) const { return GetAt(index); }
    const WCHAR* GetString() const { return m_str.c_str(); }
    // Sets the length, keeping the text up to it, and gives the characters to be written in place.
    WCHAR* GetBufferSetLength(int length)
    {
        m_str.resize(static_cast<size_t>(length));
        return m_str.data();
    }
    operator const WCHAR*() const { return m_str.c_str(); }
    std::u16string_view View() const { return m_str; }

    CString& operator+=(const CString& text);
    CString& operator+=(const WCHAR* text);
    CString& operator+=(WCHAR ch);
    friend CString operator+(CString left, const CString& right) { return left += right; }
    friend CString operator+(CString left, const WCHAR* right) { return left += right; }
    friend CString operator+(const WCHAR* left, const CString& right) { return CString(left) += right; }
    friend CString operator+(CString left, WCHAR right) { return left += right; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const WCHAR* b) { return a.m_str == (b ? b : u""); }
    friend auto operator<=>(const CString& a, const CString& b) { return a.m_str <=> b.m_str; }

    // Ordinal comparison that folds ASCII letters only.
    int CompareNoCase(const WCHAR* text) const;

    // Index of the first match at or after start, or -1.
    int Find(WCHAR ch, int start = 0) const;
    int Find(const WCHAR* text, int start = 0) const;

    CString Left(int count) const;

    int Replace(WCHAR from, WCHAR to);
    int Replace(const WCHAR* from, const WCHAR* to);
    CString& MakeLower();

    // White space is blank, tab, CR, LF, vertical tab and form feed.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& TrimRight(WCHAR ch);

private:
    Buffer m_str;
};

bool IsWhiteSpace(WCHAR ch);

template <> struct std::hash<CString>
{
    size_t operator()(const CString& s) const noexcept { return std::hash<std::u16string_view>()(s.View()); }
};
