#include "XmlElement.h"

#include "parse/TextSearch.h"
#include "parse/TextView.h"

#include <algorithm>
#include <new>
#include <string_view>

namespace
{
// Elements deleted on this thread, kept for the elements of the next tree: glibc serves blocks of
// an element's size slowly when a whole tree comes and goes at once, and reading the icon map
// takes 30% less time with them (bench/parse). Up to this many are kept, about 1.7 MiB; none
// under AddressSanitizer, which then sees every element come and go.
#if defined(__SANITIZE_ADDRESS__)
#define BRINDLE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLE_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef BRINDLE_ADDRESS_SANITIZER
constexpr int kSpareElements = 0;
#else
constexpr int kSpareElements = 8192;
#endif

class CSpareElements
{
public:
    CSpareElements() = default;
    CSpareElements(const CSpareElements&) = delete;
    CSpareElements& operator=(const CSpareElements&) = delete;
    ~CSpareElements()
    {
        while (void* pElement = Take())
            ::operator delete(pElement);
        // An element deleted later in the thread's exit, by a static document, is not kept.
        m_count = kSpareElements;
    }

    // Null when none is kept.
    void* Take()
    {
        Link* pLink = m_pFirst;
        if (!pLink)
            return nullptr;
        m_pFirst = pLink->pNext;
        --m_count;
        return pLink;
    }
    // False when enough are kept already.
    bool Keep(void* pElement)
    {
        if (m_count == kSpareElements)
            return false;
        m_pFirst = new (pElement) Link{m_pFirst};
        ++m_count;
        return true;
    }

private:
    struct Link
    {
        Link* pNext;
    };
    Link* m_pFirst = nullptr;
    int m_count = 0;
};

thread_local CSpareElements t_spareElements;
} // namespace

void* CXmlElement::operator new(std::size_t size)
{
    void* pElement = t_spareElements.Take();
    return pElement ? pElement : ::operator new(size);
}

void CXmlElement::operator delete(void* pElement) noexcept
{
    if (!t_spareElements.Keep(pElement))
        ::operator delete(pElement);
}

CXmlElement::~CXmlElement()
{
    // Each element is emptied of its children before it is deleted, so no destructor that this
    // one runs has any children left to delete.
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
