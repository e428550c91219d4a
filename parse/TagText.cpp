#include "TagText.h"

#include "parse/TextSearch.h"
#include "parse/XmlDocument.h"

#include <algorithm>

namespace
{
// Any buffer, character by character: a "<" or ">" inside it is dropped and changes how the
// character after it reads.
int ClassifyAnyTag(std::u16string_view buffer, std::u16string& scratch, std::u16string_view& tagText)
{
    scratch.clear();
    tagText = {};
    int kind = CXmlDocument::TAG_START;
    // Any character but "<" and "/" will do as the one before the first.
    char16_t previous = u'0';
    size_t i = 0;
    while (i < buffer.size())
    {
        const char16_t ch = buffer[i];
        if (previous == u'<' && (ch == u'!' || ch == u'?'))
        {
            tagText = scratch;
            return CXmlDocument::TAG_SKIP;
        }
        if (previous == u'<' && ch == u'/')
            kind = CXmlDocument::TAG_END;
        else if (previous == u'/' && ch == u'>')
        {
            if (!scratch.empty())
                scratch.pop_back();
            kind = CXmlDocument::TAG_EMPTY;
        }
        else if (ch != u'<' && ch != u'>')
        {
            // Every character up to the next bracket is kept as it stands; copy the run at once.
            const size_t end = std::min(FindEither(buffer, i + 1, u'<', u'>'), buffer.size());
            scratch.append(buffer.substr(i, end - i));
            previous = buffer[end - 1];
            i = end;
            continue;
        }
        previous = ch;
        ++i;
    }
    tagText = scratch;
    return kind;
}
} // namespace

int ClassifyTag(std::u16string_view buffer, std::u16string& scratch, std::u16string_view& tagText)
{
    if (buffer.empty())
    {
        tagText = {};
        return CXmlDocument::TAG_SKIP;
    }
    if (buffer.size() >= 2 && buffer.front() == u'<' && buffer.back() == u'>' &&
        FindEither(buffer, 1, u'<', u'>') == buffer.size() - 1)
        return ClassifyPlainTag(buffer, tagText);
    return ClassifyAnyTag(buffer, scratch, tagText);
}

// The usual tag. Its text is the inside, less the slashes that mark end and empty-element tags.
int ClassifyPlainTag(std::u16string_view buffer, std::u16string_view& tagText)
{
    tagText = {};
    std::u16string_view inside = buffer.substr(1, buffer.size() - 2);
    int kind = CXmlDocument::TAG_START;
    if (!inside.empty())
    {
        if (inside.front() == u'!' || inside.front() == u'?')
            return CXmlDocument::TAG_SKIP;
        if (inside.front() == u'/')
        {
            kind = CXmlDocument::TAG_END;
            inside.remove_prefix(1);
        }
        if (buffer[buffer.size() - 2] == u'/')
        {
            kind = CXmlDocument::TAG_EMPTY;
            if (!inside.empty())
                inside.remove_suffix(1);
        }
    }
    tagText = inside;
    return kind;
}
