/*
 * Checks how CXmlDocument turns markup into an element tree, and that it accepts unbalanced or odd
 * markup instead of rejecting it. Tests of whole trees go through ExpectTrees, which parses each
 * text in a new document and compares its TreeText; others keep the document to look at raw
 * attributes, the current element or a replaced tree. ParseTag is tested alone because its tag
 * kinds explain the stranger trees. The remaining tests cover walking over children, whose
 * position is stored in the parent, and loading from files, where a refused file must leave the
 * existing tree in place.
 */
#include "parse/XmlDocument.h"

#include "TreeText.h"
#include "support/PrintCString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace
{
struct TreeCase
{
    const char16_t* input;
    const char* tree;
};

// Parse is expected to return true for every text given here, including the empty one and those
// with unclosed tags. The tree is returned as text because the document ends with this function.
std::string ParsedTree(const char16_t* input)
{
    CXmlDocument document;
    EXPECT_TRUE(document.Parse(input));
    return TreeText(document.m_root);
}

void ExpectTrees(std::initializer_list<TreeCase> cases)
{
    for (const TreeCase& c : cases)
        EXPECT_EQ(ParsedTree(c.input), c.tree) << CString(c.input).ToUtf8();
}

// Takes a string_view so that zero bytes inside the data are written too, and opens the file as
// binary so that line breaks are not translated. The unnamed stream closes at the end of its
// statement, so the data is in the file before the path is returned.
std::string WriteTempFile(const char* name, std::string_view bytes)
{
    std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}
} // namespace

TEST(XmlDocumentParse, FirstStartTagBecomesTheRoot)
{
    // Attributes come out in the map's order, not as written, hence width before xmlns. A later
    // top-level tag goes under the root even when the root closed itself: <svg/><defs/> gives
    // svg{defs}.
    ExpectTrees({
        {u"", ""},
        {u"<?xml version=\"1.0\" standalone=\"no\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" >"
         u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\">",
         "svg@width=24@xmlns=http://www.w3.org/2000/svg"},
        {u"<svg/><defs/>", "svg{defs}"},
        {u"<svg><defs><font><glyph/></font></defs></svg>", "svg{defs{font{glyph}}}"},
        {u"<!-- made by a tool --><svg>", "svg"},
    });
}

// Entities are left undecoded in both the attribute map and m_strAttributes, which holds
// everything after the name without the closing slash. Attribute names are case-sensitive, and a
// missing one reads as an empty string.
TEST(XmlDocumentParse, AttributeValuesStayRaw)
{
    CXmlDocument document;
    document.Parse(u"<svg><glyph unicode=\"&#xf000;\" glyph-name=\"a&amp;b\" d=\"M0 0\"/></svg>");
    ASSERT_EQ(document.m_root.m_listChildren.size(), 1u);
    const CXmlElement& glyph = *document.m_root.m_listChildren.front();
    EXPECT_EQ(glyph.m_strName, u"glyph");
    EXPECT_TRUE(glyph.m_listChildren.empty());
    EXPECT_EQ(glyph.GetAttribute(u"unicode"), u"&#xf000;");
    EXPECT_EQ(glyph.GetAttribute(u"glyph-name"), u"a&amp;b");
    EXPECT_EQ(glyph.GetAttribute(u"d"), u"M0 0");
    EXPECT_EQ(glyph.GetAttribute(u"horiz-adv-x"), u"");
    EXPECT_EQ(glyph.GetAttribute(u"Unicode"), u"");
    EXPECT_EQ(glyph.m_strAttributes, u"unicode=\"&#xf000;\" glyph-name=\"a&amp;b\" d=\"M0 0\"");
}

TEST(XmlDocumentParse, NameEndsAtTheFirstSpaceAndAttributeTextIsTrimmed)
{
    CXmlDocument document;
    document.Parse(u"<svg><font   id=\"x\"   ><font-face/></font></svg>");
    const CXmlElement& font = *document.m_root.m_listChildren.front();
    EXPECT_EQ(font.m_strName, u"font");
    EXPECT_EQ(font.m_strAttributes, u"id=\"x\"");
    EXPECT_EQ(TreeText(document.m_root), "svg{font@id=x{font-face}}");
}

// An end tag's name is not compared with the open element: </c> closes b, so a following <d/>
// lands in a. At the root further end tags change nothing, and elements left open stay in the
// tree.
TEST(XmlDocumentParse, EndTagsCloseWhateverIsCurrent)
{
    ExpectTrees({
        {u"<a><b/><c/></a>", "a{b,c}"},
        {u"<a><b></c></a>", "a{b}"},
        {u"<a><b></c><d/>", "a{b,d}"},
        {u"<a></a><b/>", "a{b}"},
        {u"<a></a></a></a><b/>", "a{b}"},
        {u"<a><b><c>", "a{b{c}}"},
    });
}

// Text is stored trimmed and undecoded. In <a>x<b/>y</a> the end tag stores y, the text since the
// previous tag, and x is not kept. Text with no tag after it reaches no element.
TEST(XmlDocumentParse, TextIsWhatPrecededTheLastTagSeen)
{
    ExpectTrees({
        {u"<a>x<b/>y</a>", "a:y{b}"},
        {u"<a>  padded  </a>", "a:padded"},
        {u"<a><b>inner</b>outer</a>", "a:outer{b:inner}"},
        {u"<a>kept</a>tail never stored", "a:kept"},
        {u"<a>x &amp; y</a>", "a:x &amp; y"},
    });
}

TEST(XmlDocumentParse, StrayGreaterThanMakesAnEmptyNamedChild)
{
    // A stray ">" counts as a start tag with an empty name and does not clear the text collected
    // so far. In <a>1>0</a> it opens an unnamed child, 0 joins the 1, and </a> closes that child
    // with the text 10. In the second case the child has neither name nor text, so the empty
    // braces are its only trace.
    ExpectTrees({
        {u"<a>1>0</a>", "a{:10}"},
        {u"<a>></a>", "a{}"},
        // A comment ends at its first ">"; the rest reads as text and a stray bracket.
        {u"<a><!-- x > y --></a>", "a{:y --}"},
    });
}

TEST(XmlDocumentParse, LessThanInsideATagJoinsItAndClearsTheText)
{
    // Since "<" does not end a tag already begun, <b<c> is read as one tag, and ParseTag drops the
    // inner bracket, giving the name bc.
    ExpectTrees({
        {u"<a>x<<b>", "a{b}"},
        {u"<a>text<b<c>", "a{bc}"},
    });
}

TEST(XmlDocumentParse, ParseReplacesTheTree)
{
    CXmlDocument document;
    // Leaves an attribute, a text and an open root behind, so that anything surviving into the
    // next parse would show.
    document.Parse(u"<svg a=\"1\">v<g/>");
    document.Parse(u"<font><glyph>");
    EXPECT_EQ(TreeText(document.m_root), "font{glyph}");
    EXPECT_EQ(document.m_strText, u"<font><glyph>");
    EXPECT_EQ(document.m_root.m_strAttributes, u"");
    // The glyph was never closed, so it is still the current element.
    EXPECT_EQ(document.m_pCurrent, document.m_root.m_listChildren.front());
    EXPECT_EQ(document.m_root.m_listChildren.front()->m_pParent, &document.m_root);

    document.Parse(u"");
    EXPECT_EQ(TreeText(document.m_root), "");
    // The former current element was deleted with the old tree, so the pointer has to return to
    // the root, which is a member of the document and stays.
    EXPECT_EQ(document.m_pCurrent, &document.m_root);
}

TEST(XmlDocumentParse, TextHeldByTheOldTreeIsTakenBeforeTheTreeGoes)
{
    CXmlDocument document;
    document.Parse(u"<svg><g id=\"a long attribute text\"/>");
    const CXmlElement& g = *document.m_root.m_listChildren.front();
    ASSERT_EQ(g.m_strAttributes, u"id=\"a long attribute text\"");
    // The argument lives in an element that this call deletes, so its text must be taken first. It
    // holds no tag, which is why the new tree is empty.
    document.Parse(g.m_strAttributes);
    EXPECT_EQ(document.m_strText, u"id=\"a long attribute text\"");
    EXPECT_EQ(TreeText(document.m_root), "");
}

TEST(XmlDocumentParseTag, ClassifiesTagsAndStripsBracketsAndSlashes)
{
    struct Case
    {
        const char16_t* buffer;
        int kind;
        const char16_t* tag;
    };
    // Only a slash directly before ">" makes a tag empty, so <a/ > is a start tag that keeps its
    // slash. That slash outweighs a leading one: </a/> is empty, not an end tag. A "!" after an
    // inner "<" turns the whole tag into a skipped one, yet the a read before it stays in the
    // output.
    const Case cases[] = {
        {u"", CXmlDocument::TAG_SKIP, u""},
        {u"<svg>", CXmlDocument::TAG_START, u"svg"},
        {u"<font id=\"a\">", CXmlDocument::TAG_START, u"font id=\"a\""},
        {u"</svg>", CXmlDocument::TAG_END, u"svg"},
        {u"<glyph d=\"M0\"/>", CXmlDocument::TAG_EMPTY, u"glyph d=\"M0\""},
        {u"<?xml version=\"1.0\"?>", CXmlDocument::TAG_SKIP, u""},
        {u"<!DOCTYPE svg>", CXmlDocument::TAG_SKIP, u""},
        {u"<!-- note -->", CXmlDocument::TAG_SKIP, u""},
        {u">", CXmlDocument::TAG_START, u""},
        {u"<a/b>", CXmlDocument::TAG_START, u"a/b"},
        {u"<a/ >", CXmlDocument::TAG_START, u"a/ "},
        {u"</a/>", CXmlDocument::TAG_EMPTY, u"a"},
        {u"</>", CXmlDocument::TAG_EMPTY, u""},
        {u"<a<b>", CXmlDocument::TAG_START, u"ab"},
        {u"<a<!b>", CXmlDocument::TAG_SKIP, u"a"},
        {u"<a</b>", CXmlDocument::TAG_END, u"ab"},
    };
    for (const Case& c : cases)
    {
        // Starts with old content, since the output must be overwritten even when the tag is
        // skipped.
        CString tag = u"stale";
        EXPECT_EQ(CXmlDocument::ParseTag(c.buffer, tag), c.kind) << CString(c.buffer).ToUtf8();
        EXPECT_EQ(tag, c.tag) << CString(c.buffer).ToUtf8();
    }
}

// Each parent stores its own position, so walks over different parents can be nested, but two
// walks over the same parent would disturb each other.
TEST(XmlDocumentChildWalk, CursorLivesInTheParent)
{
    CXmlDocument document;
    document.Parse(u"<r><a><x/><y/></a><b/><c/></r>");
    CXmlElement* pRoot = &document.m_root;

    EXPECT_EQ(document.GetNextChild(pRoot), nullptr) << "no walk under way";
    CXmlElement* pA = document.GetFirstChild(pRoot);
    ASSERT_NE(pA, nullptr);
    EXPECT_EQ(pA->m_strName, u"a");
    // A nested walk over another parent leaves the outer cursor alone.
    EXPECT_EQ(document.GetFirstChild(pA)->m_strName, u"x");
    EXPECT_EQ(document.GetNextChild(pA)->m_strName, u"y");
    EXPECT_EQ(document.GetNextChild(pA), nullptr);
    EXPECT_EQ(document.GetNextChild(pRoot)->m_strName, u"b");
    // Starting again over the same parent restarts its walk.
    EXPECT_EQ(document.GetFirstChild(pRoot)->m_strName, u"a");
    EXPECT_EQ(document.GetNextChild(pRoot)->m_strName, u"b");
    EXPECT_EQ(document.GetNextChild(pRoot)->m_strName, u"c");
    // The position is cleared as soon as the last child is handed out, not on the call that
    // returns null. Further calls therefore keep returning null and do not start over.
    EXPECT_FALSE(pRoot->m_posChild.has_value());
    EXPECT_EQ(document.GetNextChild(pRoot), nullptr);
    EXPECT_EQ(document.GetNextChild(pRoot), nullptr);

    // This is b, which has no children: its walk ends before it begins.
    CXmlElement* pLeaf = pRoot->m_listChildren[1];
    EXPECT_EQ(document.GetFirstChild(pLeaf), nullptr);
    EXPECT_EQ(document.GetNextChild(pLeaf), nullptr);
}

TEST(XmlDocumentLoad, ReadsWindows1252WithoutLineBreaksAndTabs)
{
    CXmlDocument document;
    const std::string path =
        WriteTempFile("line-breaks.svg", "<svg>\r\n<glyph unicode=\"\x80\" \r\n\td=\"M0 0\r\nL1\r\n1\"/>\n"
                                         "<glyph\r\n\tunicode=\"b\"/></svg>");
    ASSERT_TRUE(document.Load(CString::FromUtf8(path)));
    ASSERT_EQ(document.m_root.m_listChildren.size(), 2u);
    const CXmlElement& first = *document.m_root.m_listChildren[0];
    EXPECT_EQ(first.GetAttribute(u"unicode"), u"\u20AC");
    // Line breaks are removed and not replaced by a space, so the 1 on either side of the second
    // break joins into 11.
    EXPECT_EQ(first.GetAttribute(u"d"), u"M0 0L11");
    // Without a space before the line break the attributes join the name.
    const CXmlElement& second = *document.m_root.m_listChildren[1];
    EXPECT_EQ(second.m_strName, u"glyphunicode=\"b\"");
    EXPECT_TRUE(second.m_mapAttributes.IsEmpty());
}

TEST(XmlDocumentLoad, TextEndsAtTheFirstZeroByte)
{
    CXmlDocument document;
    // The length of 14 takes in the zero byte and the <b/> after it; without it the string would
    // end at the zero and the test would prove nothing.
    const std::string path = WriteTempFile("zero-byte.svg", std::string("<svg><a/>\0<b/>", 14));
    ASSERT_TRUE(document.Load(CString::FromUtf8(path)));
    EXPECT_EQ(TreeText(document.m_root), "svg{a}");
}

TEST(XmlDocumentLoad, UnreadableFileKeepsThePreviousTree)
{
    CXmlDocument document;
    document.Parse(u"<svg><glyph/>");
    const std::filesystem::path missing = std::filesystem::path(testing::TempDir()) / "no-such-font.svg";
    EXPECT_FALSE(document.Load(CString::FromUtf8(missing.string())));
    // A directory is refused in the same way as a missing file.
    EXPECT_FALSE(document.Load(CString::FromUtf8(testing::TempDir())));
    EXPECT_EQ(TreeText(document.m_root), "svg{glyph}");
}

// An SVG font or icon map that is a FIFO (reading would wait for a writer), a device (reading would
// never end) or larger than the cap counts as missing, whichever reader loads it; a file of exactly
// the cap is read.
TEST(XmlDocumentLoad, OnlyRegularFilesWithinTheCapAreRead)
{
    namespace fs = std::filesystem;
    // A folder of its own, so suites running side by side do not share it.
    std::string name = (fs::path(testing::TempDir()) / "odd-documents-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs the string's own buffer,
    // and name holds the real folder afterwards.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    const fs::path folder = name;
    ASSERT_EQ(mkfifo((folder / "fifo.svg").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder / "zero.svg");
    // The sizes lie on both sides of the limit: 16u << 20 is 16777216 bytes, which is still read,
    // and one byte more is refused.
    for (auto [name, size] : {std::pair{"over.svg", (16u << 20) + 1}, {"cap.svg", 16u << 20}})
    {
        std::ofstream(folder / name) << "<svg/>";
        fs::resize_file(folder / name, size); // zero bytes after the text, which ends at the first
    }
    for (const char* name : {"fifo.svg", "zero.svg", "over.svg"})
    {
        SCOPED_TRACE(name);
        CXmlDocument document;
        // Gives the document a tree first, so the check below shows that neither refused load
        // touched it.
        document.Parse(u"<svg><glyph/>");
        EXPECT_FALSE(document.Load(CString::FromUtf8((folder / name).string())));
        EXPECT_EQ(document.LoadJson(CString::FromUtf8((folder / name).string())), -2);
        EXPECT_EQ(TreeText(document.m_root), "svg{glyph}");
    }
    CXmlDocument document;
    EXPECT_TRUE(document.Load(CString::FromUtf8((folder / "cap.svg").string())));
    EXPECT_EQ(TreeText(document.m_root), "svg");
    // Removes the link to the device, not the device it points to.
    fs::remove_all(folder);
}
