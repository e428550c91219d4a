#include "XmlElement.h"

#include "parse/TextSearch.h"
#include "parse/TextView.h"

#include <algorithm>
#include <string_view>

void* CXmlElement::operator new(std::size_t size)
{
    return AllocateSmallBlock(size);
}

void CXmlElement::operator delete(void* pElement, std::size_t size) noexcept
{
    FreeSmallBlock(pElement, size);
}

CXmlElement::~CXmlElement()
{
    // Each element is emptied of its children before it is deleted, so no destructor that this
    // one runs has any children left to delete.
    ChildList pending = std::move(m_listChildren);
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
    std::vector<CXmlAttributes::value_type> pairs;
    // Room for the attributes of nearly every tag at once.
    pairs.reserve(8);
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
        pairs.emplace_back(name, text.substr(first, closing - first));
        position = closing + 1;
    }
    m_mapAttributes.Add(pairs);
}
