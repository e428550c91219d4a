#include "XmlDocument.h"

#include "parse/DocumentText.h"
#include "parse/TextSearch.h"
#include "parse/TextView.h"

#include <algorithm>

namespace
{
// ParseTag into a buffer that the parser reuses for every tag. A "<" or ">" inside the buffer is
// dropped and changes how the character after it reads.
int ClassifyTag(std::u16string_view buffer, CString::Buffer& tagText)
{
    tagText.clear();
    if (buffer.empty())
        return CXmlDocument::TAG_SKIP;
    int kind = CXmlDocument::TAG_START;
    // Any character but "<" and "/" will do as the one before the first.
    char16_t previous = u'0';
    size_t i = 0;
    while (i < buffer.size())
    {
        const char16_t ch = buffer[i];
        if (previous == u'<' && (ch == u'!' || ch == u'?'))
            return CXmlDocument::TAG_SKIP;
        if (previous == u'<' && ch == u'/')
            kind = CXmlDocument::TAG_END;
        else if (previous == u'/' && ch == u'>')
        {
            if (!tagText.empty())
                tagText.pop_back();
            kind = CXmlDocument::TAG_EMPTY;
        }
        else if (ch != u'<' && ch != u'>')
        {
            // Every character up to the next bracket is kept as it stands; copy the run at once.
            const size_t end = std::min(FindEither(buffer, i + 1, u'<', u'>'), buffer.size());
            tagText.append(buffer.substr(i, end - i));
            previous = buffer[end - 1];
            i = end;
            continue;
        }
        previous = ch;
        ++i;
    }
    return kind;
}
// The same for the usual tag, "<" and ">" with neither bracket between them: its text is the
// inside, less the slashes that mark end and empty-element tags, and so a view of the buffer.
int ClassifyPlainTag(std::u16string_view buffer, std::u16string_view& tagText)
{
    std::u16string_view inside = buffer.substr(1, buffer.size() - 2);
    tagText = {};
    if (!inside.empty() && (inside.front() == u'!' || inside.front() == u'?'))
        return CXmlDocument::TAG_SKIP;
    int kind = CXmlDocument::TAG_START;
    if (!inside.empty() && inside.front() == u'/')
    {
        kind = CXmlDocument::TAG_END;
        inside.remove_prefix(1);
    }
    if (buffer[buffer.size() - 2] == u'/')
    {
        kind = CXmlDocument::TAG_EMPTY;
        if (!inside.empty())
            inside.remove_suffix(1);
    }
    tagText = inside;
    return kind;
}
} // namespace

CXmlDocument::CXmlDocument() : m_pCurrent(&m_root) {}

bool CXmlDocument::Load(const CString& strPath)
{
    CString text;
    if (!ReadDocumentTextWithoutLineBreaks(strPath, text))
        return false;
    return Parse(std::move(text));
}

bool CXmlDocument::Parse(CString strText)
{
    Clear();
    m_strText = std::move(strText);
    ParseStoredText();
    return true;
}

void CXmlDocument::ParseStoredText()
{
    const std::u16string_view text = m_strText.View();
    // The tag buffer runs from the first "<" after the previous ">" up to the current ">", so it is
    // a view of the text. Text content skips stray ">" and so is gathered in a buffer.
    std::u16string textBuffer;
    textBuffer.reserve(4096);
    CString::Buffer tagText;
    bool bInsideTag = false;
    bool bPlainTag = false;
    size_t tagStart = 0;
    size_t i = 0;
    while (i < text.size())
    {
        const size_t next = std::min(FindEither(text, i, u'<', u'>'), text.size());
        if (!bInsideTag)
            textBuffer.append(text.substr(i, next - i));
        if (next == text.size())
            break;
        if (text[next] == u'<')
        {
            // Each "<" overwrites the current element's text, even one inside a tag.
            m_pCurrent->m_strValue = CString(TrimmedView(textBuffer));
            textBuffer.clear();
            // A tag with one "<", as nearly all are, is read as a whole.
            bPlainTag = !bInsideTag;
            if (!bInsideTag)
                tagStart = next;
            bInsideTag = true;
        }
        else
        {
            const std::u16string_view buffer =
                bInsideTag ? text.substr(tagStart, next + 1 - tagStart) : std::u16string_view(u">");
            const bool bPlain = bInsideTag && bPlainTag;
            std::u16string_view tag;
            const int kind = bPlain ? ClassifyPlainTag(buffer, tag) : ClassifyTag(buffer, tagText);
            if (!bPlain)
                tag = tagText;
            if (kind == TAG_START || kind == TAG_EMPTY)
                AddElement(tag);
            if ((kind == TAG_END || kind == TAG_EMPTY) && m_pCurrent->m_pParent)
                m_pCurrent = m_pCurrent->m_pParent;
            bInsideTag = false;
        }
        i = next + 1;
    }
}

void CXmlDocument::AddElement(std::u16string_view tagText)
{
    // The first start tag describes the root itself.
    CXmlElement* pElement = &m_root;
    if (!m_root.m_strName.IsEmpty())
    {
        pElement = new CXmlElement;
        pElement->m_pParent = m_pCurrent;
        m_pCurrent->m_listChildren.push_back(pElement);
        m_pCurrent = pElement;
    }
    const size_t space = tagText.find(u' ');
    pElement->m_strName = CString(tagText.substr(0, space));
    if (space != std::u16string_view::npos)
    {
        pElement->m_strAttributes = CString(TrimmedView(tagText.substr(space + 1)));
        pElement->ParseAttributes(pElement->m_strAttributes);
    }
}

int CXmlDocument::ParseTag(std::u16string_view strBuffer, CString& strTag)
{
    CString::Buffer tagText;
    const int kind = ClassifyTag(strBuffer, tagText);
    strTag = CString(std::move(tagText));
    return kind;
}

void CXmlDocument::Clear()
{
    for (CXmlElement* pChild : m_root.m_listChildren)
        delete pChild;
    m_root.m_listChildren.clear();
    m_pCurrent = &m_root;
    m_root.m_pParent = nullptr;
    m_root.m_posChild.reset();
    m_root.m_strName.Empty();
    m_root.m_strValue.Empty();
    m_root.m_strAttributes.Empty();
    m_root.m_mapAttributes.RemoveAll();
}

CXmlElement* CXmlDocument::GetFirstChild(CXmlElement* pParent)
{
    if (!pParent)
        return nullptr;
    pParent->m_posChild.reset();
    if (pParent->m_listChildren.empty())
        return nullptr;
    if (pParent->m_listChildren.size() > 1)
        pParent->m_posChild = 1;
    return pParent->m_listChildren.front();
}

CXmlElement* CXmlDocument::GetNextChild(CXmlElement* pParent)
{
    if (!pParent || !pParent->m_posChild || *pParent->m_posChild >= pParent->m_listChildren.size())
        return nullptr;
    CXmlElement* pChild = pParent->m_listChildren[*pParent->m_posChild];
    if (++*pParent->m_posChild == pParent->m_listChildren.size())
        pParent->m_posChild.reset();
    return pChild;
}
