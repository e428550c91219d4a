/*
 * Runs JSON texts through ParseJson and compares the result code and the shape of the resulting
 * element tree. Most tests go through ExpectJson, which gives each text a document of its own and
 * renders the root with TreeText. Result 0 leaves a root named JSON, while -2 and -3 leave a root
 * with neither name nor children. The BuildJsonTree tests skip the tokenizer and hand over token
 * arrays filled in by hand, and the last test reads its text from a file with LoadJson.
 */
#include "parse/XmlDocument.h"

#include "TreeText.h"
#include "support/PrintCString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
// One text with its expected outcome. An empty tree means that even the root's name is gone, which
// tells a failed parse from an empty but valid text, whose tree is "JSON".
struct JsonCase
{
    const char16_t* text;
    int result;
    const char* tree;
};

void ExpectJson(std::initializer_list<JsonCase> cases)
{
    for (const JsonCase& c : cases)
    {
        // A new document per case keeps one case's tree from hiding what the next one fails to
        // build.
        CXmlDocument document;
        EXPECT_EQ(document.ParseJson(c.text), c.result) << CString(c.text).ToUtf8();
        EXPECT_EQ(TreeText(document.m_root), c.tree) << CString(c.text).ToUtf8();
    }
}
} // namespace

TEST(JsonTokenizer, MembersBecomeChildrenNamedAfterTheirKeys)
{
    // Numbers and words keep their spelling, so -1.5e3 stays text. A text that is empty or only
    // white space succeeds with a bare root.
    ExpectJson({
        {u"{\"icons\":{\"e84d\":{\"name\":\"3d Rotation\"}}}", 0, "JSON{icons{e84d{name:3d Rotation}}}"},
        {u"{\"a\":1,\"b\":\"two\",\"c\":{}}", 0, "JSON{a:1,b:two,c}"},
        {u"{\"a\":{\"b\":true},\"c\":null}", 0, "JSON{a{b:true},c:null}"},
        {u"{ \"a\" : -1.5e3 ,\r\n\t\"b\" : false }", 0, "JSON{a:-1.5e3,b:false}"},
        {u"", 0, "JSON"},
        {u" \r\n\t ", 0, "JSON"},
        {u"{}", 0, "JSON"},
    });
}

// An array under a key gets no element of its own: {"k":[1,"x"]} gives two elements k, and an
// empty array gives none. An array inside an array is itself an item, so it takes the key's name
// and its own items, having no key, are called unknown: "k":[[true]] becomes k{unknown:true}.
// Spaces around a key are trimmed.
TEST(JsonTokenizer, ArrayItemsAreNamedAfterTheirKey)
{
    ExpectJson({
        {u"{\"icons\":[{\"name\":\"a\"},{\"name\":\"b\"}]}", 0, "JSON{icons{name:a},icons{name:b}}"},
        {u"{\"k\":[1,\"x\"],\"z\":0}", 0, "JSON{k:1,k:x,z:0}"},
        {u"{\" k \":[1]}", 0, "JSON{k:1}"},
        {u"{\"k\":[]}", 0, "JSON"},
        {u"[1,2]", 0, "JSON{unknown:1,unknown:2}"},
        {u"[[1],[]]", 0, "JSON{unknown{unknown:1},unknown}"},
        {u"{\"a\":{\"k\":[[true]]}}", 0, "JSON{a{k{unknown:true}}}"},
    });
}

// Escapes are checked but not decoded: \n stays a backslash and an n in the stored value. A slash
// inside a string is plain text and starts no comment.
TEST(JsonTokenizer, StringsAndWordsStayAsWritten)
{
    ExpectJson({
        {u"{\"a\":\"x\\\"y\\\\z\\n\"}", 0, "JSON{a:x\\\"y\\\\z\\n}"},
        {u"{\"a\":\"\\u12a4\"}", 0, "JSON{a:\\u12a4}"},
        {u"{\"url\":\"http://host/x\"}", 0, "JSON{url:http://host/x}"},
        {u"{\"a\":\"\u00e9\"}", 0, "JSON{a:\u00e9}"},
        {u"{\"a\":\"&amp;\"}", 0, "JSON{a:&amp;}"},
        {u"{\"a\":word}", 0, "JSON{a:word}"},
        // Two words after one key: the second reaches no element.
        {u"{\"a\":tru e}", 0, "JSON{a:tru}"},
    });
    // The stored value keeps the entity as written; GetValue is what resolves it, so a caller sees
    // a different text depending on which of the two it reads.
    CXmlDocument document;
    document.ParseJson(u"{\"a\":\"&amp;\"}");
    EXPECT_EQ(document.m_root.m_listChildren.front()->GetValue(), u"&");
}

TEST(JsonTokenizer, SlashStartsACommentToTheLineEnd)
{
    // One slash is enough. In the third text the comment swallows the member b and the first
    // closing brace, so the brace on the next line is the one that closes the object.
    ExpectJson({
        {u"// icon map\r\n{\"a\":1}", 0, "JSON{a:1}"},
        {u"/ note\n{\"a\":1}", 0, "JSON{a:1}"},
        {u"{\"a\":1, / \"b\":2 }\n}", 0, "JSON{a:1}"},
        {u"{\"a\":1}// trailing", 0, "JSON{a:1}"},
    });
}

TEST(JsonTokenizer, InvalidTextGivesMinusTwoAndAnEmptyRoot)
{
    ExpectJson({
        {u"{\"a\":\"x\\qy\"}", -2, ""},
        {u"{\"a\":\"\\u12G4\"}", -2, ""},
        {u"{\"a\":1]", -2, ""},
        {u"{\"a\":[1,2}", -2, ""},
        {u"{\"a\":[{\"b\":1]]}", -2, ""},
        {u"}", -2, ""},
        {u"{}]", -2, ""},
        {u"{\"a\":\u00e9}", -2, ""},
        {u"{\"a\":1\u007f}", -2, ""},
    });
}

TEST(JsonTokenizer, UnclosedContainerGivesMinusThree)
{
    ExpectJson({
        {u"{\"a\":1", -3, ""},
        {u"[[1]", -3, ""},
        {u"{\"a\":\"never closed}", -3, ""},
        {u"{\"a\":\"\\u12", -3, ""},
    });
}

TEST(JsonTokenizer, StrayTokensAtTheTopLevel)
{
    ExpectJson({
        // A string that never closes is dropped with what follows it.
        {u"{\"a\":1} \"dangling", 0, "JSON{a:1}"},
        {u"\"dangling\\", 0, "JSON"},
        // A closing bracket with nothing open passes when the top-level token has its type and a
        // parent is pending.
        {u"[]:]", 0, "JSON"},
        {u"[]]", -2, ""},
    });
}

// Plain JSON is read in one pass; the moment a text leaves the plain grammar it is read from the
// tokens instead, and must come out as the tokens have it, however far the first pass got.
TEST(JsonTokenizer, TextsBeyondPlainJsonKeepTheLenientReading)
{
    // Repeated keys are not merged, so "k" twice gives two elements. A lone value becomes the text
    // of the root itself, and after a complete first object a second one is ignored.
    ExpectJson({
        {u"\"top\"", 0, "JSON:top"},
        {u" 42 ", 0, "JSON:42"},
        {u"{\"a\":x\"y}", 0, "JSON{a:x\"y}"},
        {u"{\"k\" :[1], \"k\":{}}", 0, "JSON{k:1,k}"},
        {u"{\"a\":1,}", 0, "JSON{a:1}"},
        {u"{\"a\":1,,\"b\":2}", 0, "JSON{a:1,b:2}"},
        {u"{\"a\":1 \"b\":2}", 0, "JSON{a:1}"},
        {u"{\"a\":1}{\"b\":2}", 0, "JSON{a:1}"},
        {u"[1 2]", 0, "JSON{unknown:1,unknown:2}"},
        {u"[1,]", 0, "JSON{unknown:1}"},
        // A bare word runs through ":", so this key is a value of an unnamed member.
        {u"{a:1}", 0, "JSON{:a:1}"},
        {u"{\"a\":\"b\":\"c\"}", 0, "JSON{b}"},
        {u"{\"a\":[1]:2}", 0, "JSON{a}"},
        {u"{\"a\":{\"b\":1} // note\n}", 0, "JSON{a{b:1}}"},
    });
}

TEST(JsonTokenizer, KeyWithoutValueStaysWithinTheTokens)
{
    // Which elements such a text gives is not part of the contract; only that it is read safely.
    for (const char16_t* text :
         {u"{\"a\"}", u"{\"a\" \"b\"}", u"{\"a\":}", u"{[[1]]}", u"{\"a\":[1],\"b\"}", u"{{}}"})
    {
        // Result 0 and the root's name are checked because a failed parse would have cleared that
        // name.
        CXmlDocument document;
        EXPECT_EQ(document.ParseJson(text), 0) << CString(text).ToUtf8();
        EXPECT_EQ(document.m_root.m_strName, u"JSON");
    }
}

// A failed parse does not bring back the earlier tree. Both failure codes are tried, each after a
// successful parse, so that there is a tree to lose.
TEST(JsonTokenizer, FailedParseLeavesTheDocumentCleared)
{
    CXmlDocument document;
    ASSERT_EQ(document.ParseJson(u"{\"a\":1}"), 0);
    EXPECT_EQ(document.ParseJson(u"{\"a\":1]"), -2);
    EXPECT_EQ(TreeText(document.m_root), "");
    ASSERT_EQ(document.ParseJson(u"{\"a\":1}"), 0);
    EXPECT_EQ(document.ParseJson(u"[1"), -3);
    EXPECT_EQ(TreeText(document.m_root), "");
}

TEST(JsonTokenizer, TextHeldByTheOldTreeIsTakenBeforeTheTreeGoes)
{
    CXmlDocument document;
    ASSERT_EQ(document.ParseJson(u"{\"a\":\"[10,20,30,40,50,60,70]\"}"), 0);
    // The argument is a string owned by an element of the tree this call replaces. Were the tree
    // deleted before the text was taken, the parser would read freed memory.
    EXPECT_EQ(document.ParseJson(document.m_root.m_listChildren.front()->m_strValue), 0);
    EXPECT_EQ(TreeText(document.m_root),
              "JSON{unknown:10,unknown:20,unknown:30,unknown:40,unknown:50,unknown:60,unknown:70}");
}

TEST(JsonBuildTree, ReturnsHowManyTokensAValueOccupies)
{
    // The tokens of {"a":[1,2],"b":3}: type, start, end, size, parent.
    const CString text = u"{\"a\":[1,2],\"b\":3}";
    // Ends are exclusive. String ranges leave out the quotes, while container ranges include the
    // brackets: the array [1,2] is 5 to 10. A key has size 1 for its value and is that value's
    // parent, so the array's parent is token 1 and not the object.
    const int fields[][5] = {
        {JSON_OBJECT, 0, 17, 2, -1},    {JSON_STRING, 2, 3, 1, 0},    {JSON_ARRAY, 5, 10, 2, 1},
        {JSON_PRIMITIVE, 6, 7, 0, 2},   {JSON_PRIMITIVE, 8, 9, 0, 2}, {JSON_STRING, 12, 13, 1, 0},
        {JSON_PRIMITIVE, 15, 16, 0, 5},
    };
    std::vector<CJsonToken> tokens(std::size(fields));
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        tokens[i].m_nType = fields[i][0];
        tokens[i].m_nStart = fields[i][1];
        tokens[i].m_nEnd = fields[i][2];
        tokens[i].m_nSize = fields[i][3];
        tokens[i].m_nParent = fields[i][4];
    }
    CXmlElement whole;
    EXPECT_EQ(CXmlDocument::BuildJsonTree(text, tokens, 0, 7, &whole), 7);
    EXPECT_EQ(TreeText(whole), "{a:1,a:2,b:3}");

    CXmlElement array;
    // The array and its two items make 3 tokens, and the member b after them is not counted. The
    // items are still named a, although that key is token 1, before the starting index.
    EXPECT_EQ(CXmlDocument::BuildJsonTree(text, tokens, 2, 5, &array), 3);
    EXPECT_EQ(TreeText(array), "{a:1,a:2}");

    // Without an element to fill, the call only counts, and the count must be the same.
    EXPECT_EQ(CXmlDocument::BuildJsonTree(text, tokens, 2, 5, nullptr), 3);
    EXPECT_EQ(CXmlDocument::BuildJsonTree(text, tokens, 0, 0, &whole), 0);
    // Index 7 is one past the last token, so nothing is read and nothing is counted.
    EXPECT_EQ(CXmlDocument::BuildJsonTree(text, tokens, 7, 1, &whole), 0);
}

// BuildJsonTree appends to whatever element it is given, including one inside a document's tree,
// and the new elements then belong to that tree.
TEST(JsonBuildTree, ElementsBuiltIntoADocumentTreeGoWithIt)
{
    const CString text = u"[\"x\",\"y\"]";
    std::vector<CJsonToken> tokens(3);
    const int fields[][3] = {{JSON_ARRAY, 0, 9}, {JSON_STRING, 2, 3}, {JSON_STRING, 6, 7}};
    for (size_t i = 0; i < std::size(fields); ++i)
    {
        tokens[i].m_nType = fields[i][0];
        tokens[i].m_nStart = fields[i][1];
        tokens[i].m_nEnd = fields[i][2];
        tokens[i].m_nParent = i == 0 ? -1 : 0;
    }
    tokens[0].m_nSize = 2;

    CXmlDocument document;
    ASSERT_EQ(document.ParseJson(u"{\"a\":{\"b\":1}}"), 0);
    CXmlElement* pA = document.m_root.m_listChildren.front();
    EXPECT_EQ(CXmlDocument::BuildJsonTree(text, tokens, 0, 3, pA), 3);
    // The last child is the y just added, so it ends up with both a text and children of its own.
    EXPECT_EQ(CXmlDocument::BuildJsonTree(text, tokens, 0, 3, pA->m_listChildren.back()), 3);
    EXPECT_EQ(TreeText(document.m_root), "JSON{a{b:1,unknown:x,unknown:y{unknown:x,unknown:y}}}");
    // Replaced and then destroyed, the document releases these elements with its own.
    ASSERT_EQ(document.ParseJson(u"[1]"), 0);
    EXPECT_EQ(TreeText(document.m_root), "JSON{unknown:1}");
    EXPECT_EQ(CXmlDocument::BuildJsonTree(text, tokens, 0, 3, &document.m_root), 3);
    EXPECT_EQ(TreeText(document.m_root), "JSON{unknown:1,unknown:x,unknown:y}");
}

TEST(JsonTokenizerLoad, ReadsTheFileUpToTheFirstZeroByte)
{
    const std::string path = testing::TempDir() + "map.json";
    // The length is given because a string built from the literal alone would stop at the zero
    // byte. The lone byte E9 is not valid UTF-8 but loads as U+00E9, so the file is read as
    // single-byte text.
    const std::string bytes("{\"a\":\"caf\xe9\"}\0garbage", 20);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    CXmlDocument document;
    ASSERT_EQ(document.LoadJson(CString::FromUtf8(path)), 0);
    EXPECT_EQ(TreeText(document.m_root), "JSON{a:caf\u00e9}");

    const std::filesystem::path missing = std::filesystem::path(testing::TempDir()) / "no-such-map.json";
    // A file that cannot be read also gives -2, but here the earlier tree stays, unlike after a
    // text that fails to parse.
    EXPECT_EQ(document.LoadJson(CString::FromUtf8(missing.string())), -2);
    EXPECT_EQ(TreeText(document.m_root), "JSON{a:caf\u00e9}");
}
