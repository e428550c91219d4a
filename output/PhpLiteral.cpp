/*
 * Three escapers share one loop, each passing it a lambda that maps a character to its
 * replacement. The loop reads each input character once and never its own output, so an inserted
 * backslash or ampersand is not escaped again. A second call would escape again, so text bound for
 * HTML inside a PHP literal takes the HTML step first, then the PHP one, once each.
 */
#include "PhpLiteral.h"

namespace
{
template <typename Replacement> CString EscapeEach(const CString& text, Replacement replacementOf)
{
    CString escaped;
    for (WCHAR ch : text.View())
    {
        // Null means the character is kept as it is.
        if (const char16_t* replacement = replacementOf(ch))
            escaped += replacement;
        else
            escaped += ch;
    }
    return escaped;
}
} // namespace

CString EscapePhpSingleQuoted(const CString& text)
{
    return EscapeEach(text,
                      [](WCHAR ch) -> const char16_t*
                      {
                          switch (ch)
                          {
                          // Doubled so that a backslash ending the text cannot escape the
                          // literal's closing quote.
                          case u'\\':
                              return u"\\\\";
                          case u'\'':
                              return u"\\'";
                          default:
                              return nullptr;
                          }
                      });
}

CString EscapePhpDoubleQuoted(const CString& text)
{
    return EscapeEach(text,
                      [](WCHAR ch) -> const char16_t*
                      {
                          switch (ch)
                          {
                          // Keeps PHP from reading a backslash followed by "n" as a line break.
                          case u'\\':
                              return u"\\\\";
                          case u'"':
                              return u"\\\"";
                          case u'$':
                              return u"\\$";
                          default:
                              return nullptr;
                          }
                      });
}

CString EscapeHtml(const CString& text)
{
    return EscapeEach(text,
                      [](WCHAR ch) -> const char16_t*
                      {
                          switch (ch)
                          {
                          // Existing entities are encoded too: "&lt;" becomes "&amp;lt;" and
                          // displays as typed.
                          case u'&':
                              return u"&amp;";
                          case u'<':
                              return u"&lt;";
                          case u'>':
                              return u"&gt;";
                          case u'"':
                              return u"&quot;";
                          case u'\'':
                              return u"&#039;";
                          default:
                              return nullptr;
                          }
                      });
}
