// A forgiving XML reader (SVG font files) and a lenient JSON reader (icon maps) that both build
// one element tree under m_root; who owns its elements is told in XmlElement.h. Neither reports
// malformed input: XML never fails, JSON gives a result code.
#pragma once

#include "parse/JsonToken.h"
#include "parse/XmlElement.h"

#include <string_view>
#include <vector>

class CXmlDocument
{
public:
    CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;
    virtual ~CXmlDocument() = default;

    // Reads the file as Windows-1252 text without line breaks and tabs, then parses it. False only
    // when the file cannot be read; the previous tree is then kept.
    bool Load(const CString& strPath);
    // Replaces the tree by the one built from the text; always true. Takes the text by value: it
    // may live in the tree that the parse replaces.
    bool Parse(CString strText);
    void Clear();

    // Walks the children of a parent with a cursor kept in the parent itself.
    CXmlElement* GetFirstChild(CXmlElement* pParent);
    CXmlElement* GetNextChild(CXmlElement* pParent);

    enum
    {
        TAG_SKIP = -1,
        TAG_START = 0,
        TAG_END = 1,
        TAG_EMPTY = 2,
    };
    // Classifies the characters from "<" to ">" and yields the tag text without brackets and slashes.
    static int ParseTag(std::u16string_view strBuffer, CString& strTag);

    // Result codes of the JSON reader.
    enum
    {
        JSON_OK = 0,
        JSON_INVALID = -2,
        JSON_UNCLOSED = -3,
    };
    int LoadJson(const CString& strPath);
    int ParseJson(const CString& strText);
    // Builds the value at token nIndex into pElement (null: build nothing) and returns how many
    // tokens it occupies.
    static int BuildJsonTree(const CString& strText, const std::vector<CJsonToken>& tokens, int nIndex,
                             int nCount, CXmlElement* pElement);

    CString m_strText;
    CXmlElement m_root;
    CXmlElement* m_pCurrent;

private:
    // Builds the tree from m_strText.
    void ParseStoredText();
    void AddElement(std::u16string_view tagText);
    // Builds the tree of the text under tree, an element apart from the document; a result code.
    static int BuildJsonDocument(const CString& strText, CXmlElement& tree);
    // Builds the tree of text that is plain JSON in one pass, without tokens; false, leaving part of
    // a tree perhaps, for any other text.
    static bool ReadPlainJson(std::u16string_view text, CXmlElement& tree);
};
