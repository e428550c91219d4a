// Any bytes, read as a font file would be, must parse without fault; every element's text and
// attributes are read back as the outline code reads them.
#include "parse/XmlDocument.h"
#include "platform/Ansi.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CXmlDocument document;
    document.Parse(AnsiToWide(std::string_view(reinterpret_cast<const char*>(data), size)));
    std::vector<CXmlElement*> pending{&document.m_root};
    while (!pending.empty())
    {
        CXmlElement* pElement = pending.back();
        pending.pop_back();
        pElement->GetValue();
        pElement->GetAttribute(u"unicode");
        for (const auto& [name, value] : pElement->m_mapAttributes)
            CXmlElement::DecodeEntities(value);
        for (CXmlElement* pChild = document.GetFirstChild(pElement); pChild;
             pChild = document.GetNextChild(pElement))
            pending.push_back(pChild);
    }
    return 0;
}
