// The character classes of the lenient JSON grammar, shared by both JSON readers.
#pragma once

inline bool IsJsonSpace(char16_t ch)
{
    return ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u' ';
}

// A bare word runs up to one of these (not ":").
inline bool EndsPrimitive(char16_t ch)
{
    return IsJsonSpace(ch) || ch == u',' || ch == u']' || ch == u'}';
}

// Every character of a bare word is printable ASCII.
inline bool IsPrimitiveCharacter(char16_t ch)
{
    return ch >= 0x20 && ch <= 0x7E;
}

// The characters that may follow a backslash on their own; "u" takes four hexadecimal digits.
inline bool IsSingleEscape(char16_t ch)
{
    return ch == u'"' || ch == u'/' || ch == u'\\' || ch == u'b' || ch == u'f' || ch == u'n' || ch == u'r' ||
           ch == u't';
}

inline bool IsHexDigit(char16_t ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}
