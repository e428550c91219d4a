#include "XmlDocument.h"

#include "parse/JsonCharacters.h"
#include "parse/JsonChild.h"
#include "parse/TextSearch.h"
#include "parse/TextView.h"

#include <optional>
#include <vector>

namespace
{
// Reads text that is plain JSON straight into a tree, in one pass and without a token array, and
// gives up at the first character that the plain grammar does not allow: comments, bare keys,
// separators missing or doubled, a second value at the top, a bad escape, an unclosed bracket or
// string. For the texts it takes, the tree is the one the tokens would build: each member is a
// child named by its key that holds the value, except that the items of an array value join the
// object itself, named by the key; other array items are named "unknown".
class CPlainJsonReader
{
public:
    explicit CPlainJsonReader(std::u16string_view text) : m_text(text) {}

    bool Read(CXmlElement& root)
    {
        SkipSpace();
        if (AtEnd())
            return true;
        if (!ReadValue(&root, u"unknown"))
            return false;
        while (!m_open.empty())
        {
            SkipSpace();
            if (AtEnd())
                return false;
            Container& top = m_open.back();
            if (m_text[m_position] == (top.bObject ? u'}' : u']'))
            {
                ++m_position;
                m_open.pop_back();
                continue;
            }
            if (top.bHasMembers)
            {
                if (m_text[m_position] != u',')
                    return false;
                ++m_position;
                SkipSpace();
                if (AtEnd())
                    return false;
            }
            top.bHasMembers = true;
            // Either may open a container, which moves top.
            const bool bRead = top.bObject
                                   ? ReadMember(top.pElement)
                                   : ReadValue(AppendJsonChild(top.pElement, top.itemName), u"unknown");
            if (!bRead)
                return false;
        }
        SkipSpace();
        return AtEnd();
    }

private:
    struct Container
    {
        CXmlElement* pElement;
        bool bObject;
        bool bHasMembers;
        // Array: what its items are named.
        std::u16string_view itemName;
    };

    bool AtEnd() const { return m_position == m_text.size(); }

    void SkipSpace()
    {
        while (!AtEnd() && IsJsonSpace(m_text[m_position]))
            ++m_position;
    }

    // At a character other than white space: a key, ":" and the start of a value.
    bool ReadMember(CXmlElement* pObject)
    {
        const std::optional<std::u16string_view> key = ReadString();
        if (!key)
            return false;
        SkipSpace();
        if (AtEnd() || m_text[m_position] != u':')
            return false;
        ++m_position;
        SkipSpace();
        if (AtEnd())
            return false;
        if (m_text[m_position] == u'[')
        {
            ++m_position;
            Open(pObject, false, TrimmedView(*key));
            return true;
        }
        return ReadValue(AppendJsonChild(pObject, *key), u"unknown");
    }

    // At a character other than white space: a scalar into pTarget, or the opening bracket of a
    // container whose members go to pTarget.
    bool ReadValue(CXmlElement* pTarget, std::u16string_view itemName)
    {
        switch (m_text[m_position])
        {
        case u'{':
        case u'[':
            Open(pTarget, m_text[m_position] == u'{', itemName);
            ++m_position;
            return true;
        case u'"':
        {
            const std::optional<std::u16string_view> value = ReadString();
            if (value)
                pTarget->m_strValue = CString(*value);
            return value.has_value();
        }
        case u'}':
        case u']':
        case u',':
        case u':':
        case u'/':
            return false;
        default:
        {
            const size_t start = m_position;
            for (; !AtEnd() && !EndsPrimitive(m_text[m_position]); ++m_position)
            {
                if (!IsPrimitiveCharacter(m_text[m_position]))
                    return false;
            }
            pTarget->m_strValue = CString(m_text.substr(start, m_position - start));
            return true;
        }
        }
    }

    void Open(CXmlElement* pElement, bool bObject, std::u16string_view itemName)
    {
        m_open.push_back(
            {.pElement = pElement, .bObject = bObject, .bHasMembers = false, .itemName = itemName});
    }

    // At a double quote: the characters up to the closing one, escapes as written.
    std::optional<std::u16string_view> ReadString()
    {
        if (m_text[m_position] != u'"')
            return std::nullopt;
        const size_t start = m_position + 1;
        size_t i = start;
        for (;;)
        {
            i = FindEither(m_text, i, u'"', u'\\');
            if (i == std::u16string_view::npos)
                return std::nullopt;
            if (m_text[i] == u'"')
                break;
            if (i + 1 == m_text.size())
                return std::nullopt;
            if (m_text[i + 1] == u'u')
            {
                if (m_text.size() - (i + 2) < 4)
                    return std::nullopt;
                for (size_t digit = i + 2; digit < i + 6; ++digit)
                {
                    if (!IsHexDigit(m_text[digit]))
                        return std::nullopt;
                }
                i += 6;
            }
            else if (IsSingleEscape(m_text[i + 1]))
                i += 2;
            else
                return std::nullopt;
        }
        m_position = i + 1;
        return m_text.substr(start, i - start);
    }

    std::u16string_view m_text;
    size_t m_position = 0;
    // The open containers, innermost last: nesting costs heap memory, not call stack.
    std::vector<Container> m_open;
};
} // namespace

bool CXmlDocument::ReadPlainJson(std::u16string_view text, CXmlElement& tree)
{
    return CPlainJsonReader(text).Read(tree);
}
