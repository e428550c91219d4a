#include "XmlElement.h"

#include "parse/TextSearch.h"
#include "parse/TextView.h"

#include <algorithm>
#include <string_view>

std::atomic<long> CXmlElement::s_nCallerElements = 0;

CXmlElement::~CXmlElement()
{
    DeleteChildren();
    if (m_maker == Maker::Caller)
        s_nCallerElements.fetch_sub(1, std::memory_order_relaxed);
}

void CXmlElement::DeleteChildren()
{
    if (m_listChildren.empty())
        return;
    // Each element popped here has already handed its own children to the list, so deleting it
    // never recurses.
    std::vector<CXmlElement*> pending;
    const auto takeChildren = [&pending](CXmlElement& element)
    {
        std::copy_if(element.m_listChildren.begin(), element.m_listChildren.end(),
                     std::back_inserter(pending),
                     [](const CXmlElement* pChild) { return !pChild->IsInArena(); });
        element.m_listChildren.clear();
    };
    takeChildren(*this);
    while (!pending.empty())
    {
        CXmlElement* pElement = pending.back();
        pending.pop_back();
        takeChildren(*pElement);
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
    // Names and values are pieces of the text, so the text bounds the room they need.
    m_mapAttributes.Reserve(text.size());
    size_t position = 0;
    while (position < text.size())
    {
        const size_t equals = FindChar(text, position, u'=');
        if (equals == std::u16string_view::npos)
            break;
        const std::u16string_view name = TrimmedView(text.substr(position, equals - position));
        // A missing quote ends the value at the end of the text.
        const size_t opening = std::min(FindChar(text, equals + 1, u'"'), text.size());
        const size_t first = std::min(opening + 1, text.size());
        const size_t closing = std::min(FindChar(text, first, u'"'), text.size());
        m_mapAttributes.SetAt(name, text.substr(first, closing - first));
        position = closing + 1;
    }
}
