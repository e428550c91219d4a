// Every element but a document's root belongs to its parent's list: a caller may take any element
// of a parsed tree out of that list and delete it, or add elements of its own.
#include "parse/XmlDocument.h"

#include "support/PrintCString.h"
#include "TreeText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
// Takes pChild out of its parent's list; the caller owns it then.
std::unique_ptr<CXmlElement> Unlink(CXmlElement* pChild)
{
    auto& siblings = pChild->m_pParent->m_listChildren;
    siblings.erase(std::find(siblings.begin(), siblings.end(), pChild));
    pChild->m_pParent = nullptr;
    return std::unique_ptr<CXmlElement>(pChild);
}
} // namespace

TEST(ElementOwnership, ParsedChildrenCanBeUnlinkedAndDeleted)
{
    CXmlDocument document;
    document.Parse(u"<svg><defs><font a=\"1\"><glyph d=\"M0\"/><glyph/></font></defs><g/></svg>");
    CXmlElement& defs = *document.m_root.m_listChildren.front();
    std::unique_ptr<CXmlElement> pFont = Unlink(defs.m_listChildren.front());
    EXPECT_EQ(TreeText(*pFont), "font@a=1{glyph@d=M0,glyph}");
    Unlink(pFont->m_listChildren.back()).reset();
    EXPECT_EQ(TreeText(*pFont), "font@a=1{glyph@d=M0}");
    pFont.reset();
    EXPECT_EQ(TreeText(document.m_root), "svg{defs,g}");

    ASSERT_EQ(document.ParseJson(u"{\"icons\":{\"e84d\":{\"name\":\"3d Rotation\"}},\"b\":[1,2]}"), 0);
    Unlink(document.m_root.m_listChildren.front()).reset();
    Unlink(document.m_root.m_listChildren.back()).reset();
    EXPECT_EQ(TreeText(document.m_root), "JSON{b:1}");
}

TEST(ElementOwnership, ParsedElementsOutliveTheirDocument)
{
    std::unique_ptr<CXmlElement> pGlyph;
    {
        CXmlDocument document;
        document.Parse(u"<svg><glyph unicode=\"&#xf000;\"><path/></glyph></svg>");
        pGlyph = Unlink(document.m_root.m_listChildren.front());
    }
    EXPECT_EQ(TreeText(*pGlyph), "glyph@unicode=&#xf000;{path}");
}

TEST(ElementOwnership, ChildrenAddedByTheCallerGoWithTheTree)
{
    CXmlDocument document;
    document.Parse(u"<svg><defs/></svg>");
    CXmlElement* pDefs = document.m_root.m_listChildren.front();
    auto* pAdded = new CXmlElement;
    pAdded->m_strName = u"font";
    pAdded->m_pParent = pDefs;
    pDefs->m_listChildren.push_back(pAdded);
    EXPECT_EQ(TreeText(document.m_root), "svg{defs{font}}");
    document.Parse(u"<svg/>");
    EXPECT_EQ(TreeText(document.m_root), "svg");
}
