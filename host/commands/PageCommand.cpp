// brindle page: the page's title, description and language, and the names of its listings'
// regions, as the published page gives them to browsers, search engines and screen readers.
#include "Commands.h"

#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/document/LanguageTag.h"
#include "host/listing/Host.h"

#include <cstdio>

// A text option after its check: nullopt when it is not given, a usage error when PageTextFault
// finds something wrong. The option's name goes along so that the message can cite it.
std::optional<std::string> PageTextOption(const CommandLine& line, std::string_view option)
{
    std::optional<std::string> value = line.Value(option);
    if (!value)
        return std::nullopt;
    if (std::string fault = PageTextFault("--" + std::string(option), *value); !fault.empty())
        throw UsageError(fault);
    return value;
}

// As PageTextOption, but the value must have the form of a language tag; nullopt means the option
// was not given.
std::optional<std::string> LanguageOption(const CommandLine& line)
{
    std::optional<std::string> language = line.Value("lang");
    if (language && !IsLanguageTag(*language))
        throw UsageError("--lang: '" + *language +
                         "' is not a language tag (such as en, de-CH or zh-Hant-TW: letters and digits "
                         "in subtags joined by -)");
    return language;
}

// Overwrites only the texts whose options are given; the others keep what the document holds.
void TakePageTexts(const CommandLine& line, PageDocument& document)
{
    if (std::optional<std::string> title = PageTextOption(line, "title"))
        document.title = *title;
    if (std::optional<std::string> description = PageTextOption(line, "description"))
        document.description = *description;
    if (std::optional<std::string> language = LanguageOption(line))
        document.language = *language;
}

// Shows the page's texts when no option asks for a change, otherwise changes the given ones and
// saves.
void RunPage(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::optional<std::string> label = PageTextOption(line, "label");
    // Without this check, --listing alone would fall through to showing the texts and be ignored.
    if (line.Has("listing") && !label)
        throw UsageError("--listing names the listing whose --label to set; give --label TEXT too");
    PageDocument changed;
    TakePageTexts(line, changed); // checks every option before the document is locked
    if (!label && !line.Has("title") && !line.Has("description") && !line.Has("lang"))
    {
        // Showing only reads, so the document is loaded without the lock.
        const PageDocument document = LoadPageDocument(path);
        std::string text = "title=" + document.title + "\ndescription=" + document.description +
                           "\nlang=" + document.language + "\nfile=" + PageFileNameOf(document) + "\n";
        for (const PageListing& listing : document.listings)
            text += "label " + listing.id + "=" + listing.label + "\n";
        std::fputs(text.c_str(), stdout);
        return;
    }
    LockedPageDocument locked(path);
    // A copy from before the changes, to tell below whether anything differs.
    const PageDocument before = locked.document;
    TakePageTexts(line, locked.document);
    // The label is set through the reference FindListing returns, so that it lands in the document
    // saved below.
    if (label)
        FindListing(locked.document, path, line.Value("listing").value_or("")).label = *label;
    // Giving the texts the page already has leaves the file unwritten.
    if (locked.document != before)
        locked.Save();
}
