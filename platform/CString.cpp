/*
 * Edits and searches UTF-16 text held in m_str, counting in UTF-16 units. The editing operators,
 * MakeLower and the trims change the string in place and return it, so calls can be chained. Null
 * text pointers are taken as empty text, and letter case is folded for ASCII only.
 */
#include "CString.h"

#include "Utf.h"

#include <algorithm>

CString CString::FromUtf8(std::string_view utf8)
{
    return CString(Utf8ToUtf16(utf8));
}

std::string CString::ToUtf8() const
{
    return Utf16ToUtf8(m_str);
}

CString& CString::operator+=(const CString& text)
{
    m_str += text.m_str;
    return *this;
}

CString& CString::operator+=(const WCHAR* text)
{
    if (text)
        m_str += text;
    return *this;
}

CString& CString::operator+=(WCHAR ch)
{
    m_str += ch;
    return *this;
}

static WCHAR FoldAscii(WCHAR ch)
{
    return (ch >= u'A' && ch <= u'Z') ? static_cast<WCHAR>(ch + 32) : ch;
}

int CString::CompareNoCase(const WCHAR* text) const
{
    std::u16string_view other(text ? text : u"");
    size_t length = std::min(m_str.size(), other.size());
    for (size_t i = 0; i < length; ++i)
    {
        WCHAR a = FoldAscii(m_str[i]);
        WCHAR b = FoldAscii(other[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    // With the common part equal, the shorter text comes first: "Ab" against "abc" gives 0 - 1 =
    // -1.
    return (m_str.size() > other.size()) - (m_str.size() < other.size());
}

static int ToIndex(size_t position)
{
    return position == std::u16string_view::npos ? -1 : static_cast<int>(position);
}

int CString::Find(WCHAR ch, int start) const
{
    // A start equal to the length is allowed, so a search can go on from just past a match on the
    // last character.
    if (start < 0 || start > GetLength())
        return -1;
    return ToIndex(m_str.find(ch, static_cast<size_t>(start)));
}

int CString::Find(const WCHAR* text, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    // Empty text is found at start itself, even at the very end.
    return ToIndex(m_str.find(text ? text : u"", static_cast<size_t>(start)));
}

CString CString::Left(int count) const
{
    // A negative count gives an empty string, one past the end the whole text.
    count = std::clamp(count, 0, GetLength());
    return CString(m_str.substr(0, static_cast<size_t>(count)));
}

int CString::Replace(WCHAR from, WCHAR to)
{
    int count = 0;
    for (WCHAR& ch : m_str)
    {
        if (ch == from)
        {
            ch = to;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const WCHAR* from, const WCHAR* to)
{
    std::u16string_view pattern(from ? from : u"");
    std::u16string_view replacement(to ? to : u"");
    // An empty pattern would match at the same position again and again, and the loop would not
    // end.
    if (pattern.empty())
        return 0;
    Buffer result;
    int count = 0;
    size_t position = 0;
    // Searches the unchanged m_str and builds the result apart, so replacements are not searched
    // again: "aa" to "a" turns "aaa" into "aa" with a count of 1. It also keeps from and to valid
    // if they point into this string.
    for (size_t hit; (hit = m_str.find(pattern, position)) != std::u16string_view::npos;
         position = hit + pattern.size())
    {
        result.append(m_str, position, hit - position);
        result += replacement;
        ++count;
    }
    result.append(m_str, position);
    m_str = std::move(result);
    return count;
}

CString& CString::MakeLower()
{
    std::transform(m_str.begin(), m_str.end(), m_str.begin(), FoldAscii);
    return *this;
}

bool IsWhiteSpace(WCHAR ch)
{
    // Tab to CR is the unbroken range 9 to 13, which takes in LF, vertical tab and form feed.
    return ch == u' ' || (ch >= u'\t' && ch <= u'\r');
}

CString& CString::Trim()
{
    // The right end goes first, so TrimLeft has fewer characters to move.
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    auto first = std::find_if_not(m_str.begin(), m_str.end(), IsWhiteSpace);
    m_str.erase(m_str.begin(), first);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_str.empty() && IsWhiteSpace(m_str.back()))
        m_str.pop_back();
    return *this;
}

CString& CString::TrimRight(WCHAR ch)
{
    while (!m_str.empty() && m_str.back() == ch)
        m_str.pop_back();
    return *this;
}
