// Every element but a document's root belongs to its parent's list: a caller may take any element
// of a parsed tree out of that list and delete it, or add elements of its own.
#include "parse/XmlDocument.h"

#include "TreeText.h"
#include "support/PrintCString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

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

// The memory of deleted elements and strings is kept for the next ones on the thread that deletes
// them, whichever thread made them: a tree made on one thread and deleted on another leaves the
// texts of the trees after it whole, with values of every length either side of a block's size.
TEST(ElementOwnership, TreesMadeOnOneThreadCanBeDeletedOnAnother)
{
    CString json = u"{";
    CString svg = u"<svg>";
    std::vector<CString> values;
    for (int length = 0; length <= 4200; length += length < 40 ? 1 : 61)
    {
        values.push_back(CString(static_cast<WCHAR>(u'a' + values.size() % 26), length));
        json += (values.size() > 1 ? u",\"k\":\"" : u"\"k\":\"") + values.back() + u"\"";
        svg += u"<glyph d=\"" + values.back() + u"\"/>";
    }
    json += u"}";
    svg += u"</svg>";

    for (int round = 0; round < 3; ++round)
    {
        auto pJson = std::make_unique<CXmlDocument>();
        auto pSvg = std::make_unique<CXmlDocument>();
        std::thread(
            [&]
            {
                EXPECT_EQ(pJson->ParseJson(json), 0);
                pSvg->Parse(svg);
            })
            .join();
        std::unique_ptr<CXmlElement> pKept(pJson->m_root.m_listChildren.back());
        pJson->m_root.m_listChildren.pop_back();
        ASSERT_EQ(pJson->m_root.m_listChildren.size() + 1, values.size());
        ASSERT_EQ(pSvg->m_root.m_listChildren.size(), values.size());
        for (size_t i = 0; i + 1 < values.size(); ++i)
        {
            EXPECT_EQ(pJson->m_root.m_listChildren[i]->m_strValue, values[i]);
            EXPECT_EQ(pSvg->m_root.m_listChildren[i]->GetAttribute(u"d"), values[i]);
        }
        std::thread([&] { pJson.reset(); }).join();
        pSvg.reset();
        EXPECT_EQ(pKept->m_strValue, values.back());
    }
}
