// One tag with very many attributes. Its executable runs under a tight time limit, so a store whose
// insertion or lookup costs in proportion to the attributes already there fails.
#include "parse/XmlDocument.h"

#include "support/PrintCString.h"

#include <gtest/gtest.h>

#include <string>

TEST(AttributeScale, OneTagWithAHundredThousandAttributesLoads)
{
    constexpr int kAttributes = 100000;
    CString::Buffer text = u"<svg";
    for (int i = 0; i < kAttributes; ++i)
    {
        // Descending names, so each would go to the front of a list kept in order.
        const std::string name = " a" + std::to_string(kAttributes - i);
        text.append(name.begin(), name.end());
        text += u"=\"";
        const std::string value = std::to_string(i);
        text.append(value.begin(), value.end());
        text += u"\"";
    }
    text += u"/>";
    CXmlDocument document;
    document.Parse(CString(std::move(text)));
    EXPECT_EQ(document.m_root.m_mapAttributes.GetCount(), kAttributes);
    EXPECT_EQ(document.m_root.GetAttribute(u"a100000"), u"0");
    EXPECT_EQ(document.m_root.GetAttribute(u"a1"), u"99999");
    EXPECT_EQ(document.m_root.GetAttribute(u"a0"), u"");
    EXPECT_EQ(CString((*document.m_root.m_mapAttributes.begin()).first), u"a1");
}
