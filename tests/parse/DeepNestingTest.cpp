// Hostile nesting depths: parsing, building and releasing must neither overflow the stack nor
// take quadratic time.
#include "parse/XmlDocument.h"

#include "support/PrintCString.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// At even 100 bytes a frame, one recursive call per level would need about 10 MB of stack, more
// than the usual 8 MB on Linux.
constexpr int kDepth = 100000;

CString Repeated(const char16_t* piece, int count)
{
    CString::Buffer text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return CString(std::move(text));
}

// Levels below the root along the first children.
int DepthBelow(const CXmlElement& root)
{
    int depth = 0;
    // Walks in a loop, since a recursive count could itself overflow on these trees. Only first
    // children are followed, so later siblings never add to the result.
    for (const CXmlElement* p = &root; !p->m_listChildren.empty(); p = p->m_listChildren.front())
        ++depth;
    return depth;
}
} // namespace

TEST(DeepNesting, UnclosedJsonBracketsReturnMinusThree)
{
    CXmlDocument document;
    EXPECT_EQ(document.ParseJson(Repeated(u"[", kDepth)), -3);
    // A second brace stands where a key is due, yet the result is still the one for unclosed
    // input, not the -2 of a mismatch.
    EXPECT_EQ(document.ParseJson(Repeated(u"{", kDepth)), -3);
    EXPECT_EQ(document.ParseJson(Repeated(u"{\"a\":", kDepth)), -3);
}

TEST(DeepNesting, BalancedJsonArraysBuildOneLevelEach)
{
    CXmlDocument document;
    ASSERT_EQ(document.ParseJson(Repeated(u"[", kDepth) + Repeated(u"]", kDepth)), 0);
    // The outermost array is the root itself, so "[[]]" would give depth 1.
    EXPECT_EQ(DepthBelow(document.m_root), kDepth - 1);
    EXPECT_EQ(document.m_root.m_listChildren.front()->m_strName, u"unknown");
}

TEST(DeepNesting, BalancedJsonObjectsBuildOneLevelEach)
{
    CXmlDocument document;
    ASSERT_EQ(document.ParseJson(Repeated(u"{\"a\":", kDepth) + u"1" + Repeated(u"}", kDepth)), 0);
    // Each object adds a child for its member "a", so {"a":{"a":1}} would give depth 2, one more
    // than arrays nested equally deep.
    EXPECT_EQ(DepthBelow(document.m_root), kDepth);
    const CXmlElement* pLeaf = &document.m_root;
    while (!pLeaf->m_listChildren.empty())
        pLeaf = pLeaf->m_listChildren.front();
    EXPECT_EQ(pLeaf->m_strName, u"a");
    EXPECT_EQ(pLeaf->m_strValue, u"1");
}

TEST(DeepNesting, MismatchDeepInsideIsFound)
{
    CXmlDocument document;
    EXPECT_EQ(document.ParseJson(Repeated(u"[", kDepth) + u"}"), -2);
    // One closing bracket too many counts as a mismatch too.
    EXPECT_EQ(document.ParseJson(Repeated(u"[", kDepth) + Repeated(u"]", kDepth + 1)), -2);
}

TEST(DeepNesting, DeepXmlParsesAndIsReleased)
{
    CXmlDocument document;
    document.Parse(Repeated(u"<g>", kDepth));
    // Elements left open at the end of the text still form the tree, with the first <g> as root.
    EXPECT_EQ(DepthBelow(document.m_root), kDepth - 1);
    document.Parse(Repeated(u"<g>", kDepth) + Repeated(u"</g>", kDepth) + u"<defs/>");
    EXPECT_EQ(DepthBelow(document.m_root), kDepth - 1);
    // An element after the root's end tag is added as the root's last child.
    EXPECT_EQ(document.m_root.m_listChildren.back()->m_strName, u"defs");
    document.Clear();
    EXPECT_TRUE(document.m_root.m_listChildren.empty());
}

TEST(DeepNesting, DeepTreeReleasedWithItsDocument)
{
    auto pDocument = std::make_unique<CXmlDocument>();
    pDocument->Parse(Repeated(u"<g>", kDepth));
    // Nothing is asserted here: a destructor that recursed per level would crash the test.
    pDocument.reset();
    auto pJson = std::make_unique<CXmlDocument>();
    ASSERT_EQ(pJson->ParseJson(Repeated(u"[", kDepth) + Repeated(u"]", kDepth)), 0);
    pJson.reset();
}
