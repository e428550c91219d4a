#include "XmlDocument.h"

#include "parse/DocumentText.h"
#include "parse/JsonCharacters.h"
#include "parse/TextSearch.h"

#include <algorithm>
#include <optional>

namespace
{
class CJsonTokenizer
{
public:
    explicit CJsonTokenizer(std::u16string_view text) : m_text(text) {}

    // Fills the token array; JSON_OK, JSON_INVALID or JSON_UNCLOSED.
    int Run()
    {
        for (size_t i = 0; i < m_text.size(); ++i)
        {
            const char16_t ch = m_text[i];
            switch (ch)
            {
            case u'{':
            case u'[':
                AddToken(ch == u'{' ? JSON_OBJECT : JSON_ARRAY, static_cast<int>(i), -1);
                m_nSuper = LastToken();
                m_openContainers.push_back(m_nSuper);
                break;
            case u'}':
            case u']':
                if (!CloseContainer(ch == u'}' ? JSON_OBJECT : JSON_ARRAY, static_cast<int>(i + 1)))
                    return CXmlDocument::JSON_INVALID;
                break;
            case u'"':
            {
                const std::optional<size_t> closing = FindClosingQuote(i + 1);
                if (!closing)
                    return CXmlDocument::JSON_INVALID;
                if (*closing == m_text.size())
                    return Unclosed(); // the string never closes: the scan ends here
                AddToken(JSON_STRING, static_cast<int>(i + 1), static_cast<int>(*closing));
                i = *closing;
                break;
            }
            case u'\t':
            case u'\n':
            case u'\r':
            case u' ':
                break;
            case u':':
                m_nSuper = LastToken();
                break;
            case u',':
                if (m_nSuper != -1 && m_tokens[m_nSuper].m_nType != JSON_OBJECT &&
                    m_tokens[m_nSuper].m_nType != JSON_ARRAY)
                    m_nSuper = m_tokens[m_nSuper].m_nParent;
                break;
            case u'/':
                // A comment runs to the line end; the line break itself is skipped with it.
                i = std::min(FindEither(m_text, i + 1, u'\r', u'\n'), m_text.size());
                break;
            default:
            {
                size_t end = i;
                for (; end < m_text.size() && !EndsPrimitive(m_text[end]); ++end)
                {
                    if (!IsPrimitiveCharacter(m_text[end]))
                        return CXmlDocument::JSON_INVALID;
                }
                AddToken(JSON_PRIMITIVE, static_cast<int>(i), static_cast<int>(end));
                i = end - 1; // the delimiter is looked at again
                break;
            }
            }
        }
        return Unclosed();
    }

    const std::vector<CJsonToken>& Tokens() const { return m_tokens; }

private:
    int LastToken() const { return static_cast<int>(m_tokens.size()) - 1; }

    void AddToken(int nType, int nStart, int nEnd)
    {
        CJsonToken& token = m_tokens.emplace_back();
        token.m_nType = nType;
        token.m_nStart = nStart;
        token.m_nEnd = nEnd;
        token.m_nParent = m_nSuper;
        if (m_nSuper != -1)
            ++m_tokens[m_nSuper].m_nSize;
        else
            m_nLastTopLevel = LastToken();
    }

    // Every open container encloses the last token, the innermost one being the last opened, so
    // the stack of open containers answers what a walk up through the parents would find. Super
    // never leaves the innermost open container, so it is -1 only when none is open, and every
    // token lies in the last token added at the top.
    bool CloseContainer(int nType, int nEnd)
    {
        if (m_tokens.empty())
            return false;
        if (m_openContainers.empty())
        {
            // The walk would reach the top without finding an open container.
            return m_tokens[static_cast<size_t>(m_nLastTopLevel)].m_nType == nType && m_nSuper != -1;
        }
        CJsonToken& token = m_tokens[m_openContainers.back()];
        if (token.m_nType != nType)
            return false;
        token.m_nEnd = nEnd;
        m_nSuper = token.m_nParent;
        m_openContainers.pop_back();
        return true;
    }

    // Offset of the closing quote, the text length when there is none, empty on a bad escape.
    std::optional<size_t> FindClosingQuote(size_t i) const
    {
        for (; i < m_text.size(); ++i)
        {
            i = std::min(FindEither(m_text, i, u'"', u'\\'), m_text.size());
            if (i == m_text.size())
                break;
            if (m_text[i] == u'"')
                return i;
            if (i + 1 == m_text.size())
                continue;
            ++i;
            if (m_text[i] == u'u')
            {
                const size_t last = std::min(i + 4, m_text.size() - 1);
                for (; i < last; ++i)
                {
                    if (!IsHexDigit(m_text[i + 1]))
                        return std::nullopt;
                }
            }
            else if (!IsSingleEscape(m_text[i]))
                return std::nullopt;
        }
        return m_text.size();
    }

    int Unclosed() const
    {
        return m_openContainers.empty() ? CXmlDocument::JSON_OK : CXmlDocument::JSON_UNCLOSED;
    }

    std::u16string_view m_text;
    std::vector<CJsonToken> m_tokens;
    // The last token added at the top, the one every later token lies in.
    int m_nLastTopLevel = -1;
    std::vector<int> m_openContainers;
    int m_nSuper = -1;
};
} // namespace

int CXmlDocument::LoadJson(const CString& strPath)
{
    CString text;
    if (!ReadDocumentText(strPath, text))
        return JSON_INVALID;
    return ParseJson(text);
}

int CXmlDocument::ParseJson(const CString& strText)
{
    // The text may be a string of the tree it replaces, so the new tree is built apart and takes the
    // old one's place only then; the text is never copied.
    CXmlElement tree;
    tree.m_strName = u"JSON";
    const int result = BuildJsonDocument(strText, tree);
    Clear();
    if (result != JSON_OK)
        return result;
    m_root.m_strName = std::move(tree.m_strName);
    m_root.m_strValue = std::move(tree.m_strValue);
    m_root.m_listChildren = std::move(tree.m_listChildren);
    for (CXmlElement* pChild : m_root.m_listChildren)
        pChild->m_pParent = &m_root;
    return JSON_OK;
}

int CXmlDocument::BuildJsonDocument(const CString& strText, CXmlElement& tree)
{
    // Icon maps are plain JSON, read in one pass. Any other text goes through the tokens, which
    // give the lenient reading and the result codes.
    if (ReadPlainJson(strText.View(), tree))
        return JSON_OK;
    for (CXmlElement* pChild : tree.m_listChildren)
        delete pChild;
    tree.m_listChildren.clear();
    tree.m_strValue.Empty();
    CJsonTokenizer tokenizer(strText.View());
    if (const int result = tokenizer.Run(); result != JSON_OK)
        return result;
    BuildJsonTree(strText, tokenizer.Tokens(), 0, static_cast<int>(tokenizer.Tokens().size()), &tree);
    return JSON_OK;
}
