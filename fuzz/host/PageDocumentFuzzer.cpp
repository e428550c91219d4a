// Any bytes, read as a page document would be: the only allowed outcomes are a document or a
// MalformedDocument. A document that was read holds only valid, distinct identifiers, and writes
// back to text that reads as the same document and writes the same again.
#include "host/document/PageDocument.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PageDocument document;
    try
    {
        document = ParsePageDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    catch (const MalformedDocument& fault)
    {
        if (fault.Line() < 0)
            __builtin_trap();
        return 0;
    }
    std::set<std::string> ids;
    for (const PageListing& listing : document.listings)
        if (!IsListingIdentifier(listing.id) || !ids.insert(listing.id).second || listing.record.empty())
            __builtin_trap();
    if (document.listings.empty())
        __builtin_trap();
    const std::string text = FormatPageDocument(document);
    if (ParsePageDocument(text) != document || FormatPageDocument(ParsePageDocument(text)) != text)
        __builtin_trap();
    return 0;
}
