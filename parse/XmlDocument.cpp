#include "XmlDocument.h"

#include "parse/DocumentText.h"
#include "parse/TagText.h"
#include "parse/TextSearch.h"
#include "parse/TextView.h"

#include <algorithm>

CXmlDocument::CXmlDocument() : m_root(CXmlElement::Maker::Document), m_pCurrent(&m_root) {}

CXmlDocument::~CXmlDocument()
{
    // The root's list points into the arena, which goes first.
    Clear();
}

bool CXmlDocument::Load(const CString& strPath)
{
    CString text;
    if (!ReadDocumentTextWithoutLineBreaks(strPath, text))
        return false;
    Clear();
    m_strText = std::move(text);
    ParseStoredText();
    return true;
}

bool CXmlDocument::Parse(const CString& strText)
{
    // Copied before the old tree goes, in case the text lives in it.
    CString strCopy = strText;
    Clear();
    m_strText = std::move(strCopy);
    ParseStoredText();
    return true;
}

void CXmlDocument::ParseStoredText()
{
    const std::u16string_view text = m_strText.View();

    // The tag buffer always runs from the first "<" after the previous ">" up to the current ">",
    // so it is a view of the text; text content skips stray ">" and is gathered in a buffer.
    std::u16string textBuffer;
    std::u16string tagScratch;
    textBuffer.reserve(4096);
    bool bInsideTag = false;
    // A tag with one "<" (nearly all of them) needs no character-by-character reading.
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
            m_pCurrent->m_strValue.SetString(TrimmedView(textBuffer));
            textBuffer.clear();
            bPlainTag = !bInsideTag;
            if (!bInsideTag)
                tagStart = next;
            bInsideTag = true;
        }
        else
        {
            const std::u16string_view buffer =
                bInsideTag ? text.substr(tagStart, next + 1 - tagStart) : std::u16string_view(u">");
            std::u16string_view tagText;
            const int kind = bInsideTag && bPlainTag ? ClassifyPlainTag(buffer, tagText)
                                                     : ClassifyTag(buffer, tagScratch, tagText);
            if (kind == TAG_START || kind == TAG_EMPTY)
                AddElement(tagText);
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
        pElement = m_arena.New();
        pElement->m_pParent = m_pCurrent;
        m_pCurrent->m_listChildren.push_back(pElement);
    }
    const size_t space = tagText.find(u' ');
    pElement->m_strName.SetString(tagText.substr(0, space));
    if (space != std::u16string_view::npos)
    {
        pElement->m_strAttributes.SetString(TrimmedView(tagText.substr(space + 1)));
        pElement->ParseAttributes(pElement->m_strAttributes);
    }
    if (pElement != &m_root)
        m_pCurrent = pElement;
}

int CXmlDocument::ParseTag(std::u16string_view strBuffer, CString& strTag)
{
    std::u16string scratch;
    std::u16string_view tagText;
    const int kind = ClassifyTag(strBuffer, scratch, tagText);
    strTag = CString(tagText);
    return kind;
}

void CXmlDocument::Clear()
{
    m_root.DeleteChildren();
    m_arena.Release();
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
