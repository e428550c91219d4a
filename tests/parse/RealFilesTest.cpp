// The icon font files the module ships with, read by the parsers and checked against pugixml and
// RapidJSON as independent readers.
#include "parse/XmlDocument.h"

#include "support/PrintCString.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
// The folder macro is joined to the file name as adjacent string literals, so it has to end with
// its own path separator.
const std::string kFontAwesomeSvg = BRINDLE_FONTAWESOME_PACKAGE_FONTS "fontawesome-webfont.svg";
const std::string kMaterialSvg = BRINDLE_MATERIAL_PACKAGE_FONTS "MaterialIcons-Regular.svg";
const std::string kMaterialMap = BRINDLE_MATERIAL_PACKAGE_FONTS "MaterialIcons-Regular.ijmap";

// A file that cannot be opened gives an empty string and no error, so a caller has to check for
// that before relying on the bytes.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The search resumes one character after the last hit, so overlapping matches count too. The
// pattern is plain text: "<glyph" would also match a longer tag name that begins the same way.
size_t CountOccurrences(const std::string& text, const std::string& pattern)
{
    size_t count = 0;
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1))
        ++count;
    return count;
}

// The element named name among the children of parent, as the outline code finds it.
const CXmlElement* FindChild(const CXmlElement& parent, const char16_t* name)
{
    // Only direct children are searched, and the first of several with the same name is returned.
    for (const CXmlElement* pChild : parent.m_listChildren)
    {
        if (pChild->m_strName == name)
            return pChild;
    }
    return nullptr;
}

// Loading a document drops line feeds, carriage returns and tabs, while the reference parser keeps
// them inside attribute values. Long path data is often wrapped over lines, so the reference value
// has to be stripped the same way before the two are compared.
std::string WithoutLineBreaks(std::string text)
{
    std::erase_if(text, [](char ch) { return ch == '\n' || ch == '\r' || ch == '\t'; });
    return text;
}

// Every glyph of the font, in order, with all its attributes, against pugixml reading the raw
// text (no entity decoding, no line-end handling).
void ExpectGlyphsMatchPugixml(const std::string& path, size_t expectedGlyphs)
{
    const std::string bytes = ReadBytes(path);
    ASSERT_FALSE(bytes.empty()) << path;
    // The plain text search gives a count that depends on neither parser, so two parsers losing
    // the same glyph would still be noticed. The ASSERT macros return from this helper only, which
    // is why it returns void; the calling test carries on afterwards.
    ASSERT_EQ(CountOccurrences(bytes, "<glyph"), expectedGlyphs);

    CXmlDocument document;
    ASSERT_TRUE(document.Load(CString::FromUtf8(path)));
    EXPECT_EQ(document.m_root.m_strName, u"svg");
    const CXmlElement* pDefs = FindChild(document.m_root, u"defs");
    ASSERT_NE(pDefs, nullptr);
    const CXmlElement* pFont = FindChild(*pDefs, u"font");
    ASSERT_NE(pFont, nullptr);
    ASSERT_NE(FindChild(*pFont, u"font-face"), nullptr);
    EXPECT_FALSE(FindChild(*pFont, u"font-face")->GetAttribute(u"units-per-em").IsEmpty());

    pugi::xml_document reference;
    ASSERT_TRUE(reference.load_buffer(bytes.data(), bytes.size(), pugi::parse_minimal));
    std::vector<pugi::xml_node> referenceGlyphs;
    for (pugi::xml_node glyph : reference.child("svg").child("defs").child("font").children("glyph"))
        referenceGlyphs.push_back(glyph);
    ASSERT_EQ(referenceGlyphs.size(), expectedGlyphs);

    std::vector<const CXmlElement*> glyphs;
    // The font element holds other children as well, font-face among them. Keeping just the glyphs
    // makes index i mean the same glyph here and in referenceGlyphs.
    std::copy_if(pFont->m_listChildren.begin(), pFont->m_listChildren.end(), std::back_inserter(glyphs),
                 [](const CXmlElement* pChild) { return pChild->m_strName == u"glyph"; });
    ASSERT_EQ(glyphs.size(), expectedGlyphs);
    for (size_t i = 0; i < glyphs.size(); ++i)
    {
        EXPECT_TRUE(glyphs[i]->m_listChildren.empty());
        // The loop below proves that the reference attributes are present with equal values.
        // Comparing the number of them with the size of the map then proves that the parser added
        // none of its own.
        size_t attributeCount = 0;
        for (pugi::xml_attribute attribute : referenceGlyphs[i].attributes())
        {
            ++attributeCount;
            EXPECT_EQ(glyphs[i]->GetAttribute(CString::FromUtf8(attribute.name())).ToUtf8(),
                      WithoutLineBreaks(attribute.value()))
                << "glyph " << i << " attribute " << attribute.name();
        }
        EXPECT_EQ(static_cast<size_t>(glyphs[i]->m_mapAttributes.GetCount()), attributeCount)
            << "glyph " << i;
    }
}
} // namespace

TEST(RealFiles, FontAwesomeSvgGivesEveryGlyph)
{
    ExpectGlyphsMatchPugixml(kFontAwesomeSvg, 675);

    CXmlDocument document;
    document.Load(CString::FromUtf8(kFontAwesomeSvg));
    const CXmlElement& font = *FindChild(*FindChild(document.m_root, u"defs"), u"font");
    EXPECT_EQ(font.GetAttribute(u"horiz-adv-x"), u"1536");
    EXPECT_EQ(FindChild(font, u"font-face")->GetAttribute(u"units-per-em"), u"1792");
    // The glyph is looked up by the reference as it is spelled in the file, because attribute
    // values are stored undecoded. Searching for the character U+F000 itself would find nothing.
    const auto glass =
        std::find_if(font.m_listChildren.begin(), font.m_listChildren.end(),
                     [](const CXmlElement* p) { return p->GetAttribute(u"unicode") == u"&#xf000;"; });
    ASSERT_NE(glass, font.m_listChildren.end());
    EXPECT_FALSE((*glass)->GetAttribute(u"d").IsEmpty());
}

TEST(RealFiles, MaterialIconsSvgGivesEveryGlyph)
{
    ExpectGlyphsMatchPugixml(kMaterialSvg, 970);

    CXmlDocument document;
    document.Load(CString::FromUtf8(kMaterialSvg));
    const CXmlElement& font = *FindChild(*FindChild(document.m_root, u"defs"), u"font");
    EXPECT_EQ(FindChild(font, u"font-face")->GetAttribute(u"units-per-em"), u"512");
    EXPECT_EQ(FindChild(font, u"glyph")->GetAttribute(u"glyph-name"), u"3d_rotation");
    // 0x33 is the digit 3, so this spells the same name as glyph-name does, but the character
    // reference stays as written.
    EXPECT_EQ(FindChild(font, u"glyph")->GetAttribute(u"unicode"), u"&#x33;d_rotation");
}

TEST(RealFiles, MaterialIconMapReachesEveryIcon)
{
    const std::string bytes = ReadBytes(kMaterialMap);
    rapidjson::Document reference;
    reference.Parse(bytes.c_str());
    ASSERT_FALSE(reference.HasParseError());
    const rapidjson::Value& icons = reference["icons"];
    ASSERT_EQ(icons.MemberCount(), 932u);

    CXmlDocument document;
    ASSERT_EQ(document.LoadJson(CString::FromUtf8(kMaterialMap)), 0);
    EXPECT_EQ(document.m_root.m_strName, u"JSON");
    ASSERT_EQ(document.m_root.m_listChildren.size(), 1u);

    // Walked as the icon map code walks it: code elements, each holding its name.
    CXmlElement* pIcons = document.GetFirstChild(&document.m_root);
    ASSERT_EQ(pIcons->m_strName, u"icons");
    // The RapidJSON iterator moves in step with the element walk, so the order of the icons is
    // checked as well as their names. RapidJSON keeps members in file order.
    auto member = icons.MemberBegin();
    size_t reached = 0;
    // The walk position is stored in pIcons. The calls on pIcon inside the loop use that element's
    // own position and so do not disturb this one.
    for (CXmlElement* pIcon = document.GetFirstChild(pIcons); pIcon; pIcon = document.GetNextChild(pIcons))
    {
        // Checked before the iterator is dereferenced, in case the tree holds more icons than the
        // reference has members.
        ASSERT_NE(member, icons.MemberEnd());
        EXPECT_EQ(pIcon->m_strName.ToUtf8(), member->name.GetString());
        CXmlElement* pName = document.GetFirstChild(pIcon);
        ASSERT_NE(pName, nullptr);
        EXPECT_EQ(pName->m_strName, u"name");
        EXPECT_EQ(pName->GetValue().ToUtf8(), member->value["name"].GetString());
        // Nothing follows the name, so an icon element has exactly one child.
        EXPECT_EQ(document.GetNextChild(pIcon), nullptr);
        ++member;
        ++reached;
    }
    // The loop would also end cleanly if the tree stopped short, so the number reached is compared
    // with the member count asserted above.
    EXPECT_EQ(reached, 932u);
}
