// Tag classification shared by ParseTag and the parser loop, which reuses one buffer for every tag.
#pragma once

#include <string>
#include <string_view>

// Classifies the characters from "<" to ">" (a CXmlDocument tag kind). The tag text is returned in
// tagText, a view of either the buffer itself or scratch.
int ClassifyTag(std::u16string_view buffer, std::u16string& scratch, std::u16string_view& tagText);
// The same for a buffer known to hold "<" and ">" only as its first and last characters.
int ClassifyPlainTag(std::u16string_view buffer, std::u16string_view& tagText);
