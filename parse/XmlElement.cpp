#include "XmlElement.h"

#include "parse/TextSearch.h"
#include "parse/TextView.h"

#include <algorithm>
#include <string_view>

CXmlElement::~CXmlElement()
{
    // Each element popped here has already handed its children to the list, so deleting it
    // never recurses.
    std::vector<CXmlElement*> pending = std::move(m_listChildren);
    while (!pending.empty())
    {
        CXmlElement* pElement = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), pElement->m_listChildren.begin(), pElement->m_listChildren.end());
        pElement->m_listChildren.clear();
        delete pElement;
    }
}

CString CXmlElement::GetAttribute(const CString& strName) const
{
    CString strValue;
    m_mapAttributes.Lookup(strName, strValue);
    return strValue;
}

CString CXmlElement::GetValue() const
{
    return DecodeEntities(m_strValue);
}

void CXmlElement::ParseAttributes(const CString& strAttributes)
{
    const std::u16string_view text = strAttributes.View();
    size_t position = 0;
    while (position < text.size())
    {
        const size_t equals = FindChar(text, position, u'=');
        if (equals == std::u16string_view::npos)
            break;
        const CString strName(TrimmedView(text.substr(position, equals - position)));
        // A missing quote ends the value at the end of the text.
        const size_t opening = std::min(FindChar(text, equals + 1, u'"'), text.size());
        const size_t first = std::min(opening + 1, text.size());
        const size_t closing = std::min(FindChar(text, first, u'"'), text.size());
        m_mapAttributes.SetAt(strName, CString(text.substr(first, closing - first)));
        position = closing + 1;
    }
}
