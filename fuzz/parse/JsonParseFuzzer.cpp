// Any bytes, read as an icon map would be, must tokenize and build without fault; the tree is
// walked as the icon map code walks it.
#include "parse/XmlDocument.h"
#include "platform/Ansi.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CXmlDocument document;
    const int result =
        document.ParseJson(AnsiToWide(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (result != 0 && !document.m_root.m_listChildren.empty())
        __builtin_trap(); // a failed parse leaves no tree
    std::vector<CXmlElement*> pending{&document.m_root};
    while (!pending.empty())
    {
        CXmlElement* pElement = pending.back();
        pending.pop_back();
        pElement->GetValue();
        for (CXmlElement* pChild = document.GetFirstChild(pElement); pChild;
             pChild = document.GetNextChild(pElement))
            pending.push_back(pChild);
    }
    return 0;
}
