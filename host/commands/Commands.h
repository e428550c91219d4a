// The host's commands: their table for the command line and help, and running one.
#pragma once

#include "host/commands/line/CommandLine.h"

#include "host/listing/Host.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::span<const CommandInfo> CommandTable();

// The listing a new page holds unless --id names another, and the one the font commands open.
inline constexpr const char* kDefaultListingId = "listing1";

// Runs the command the line names and flushes standard output; throws HostError or UsageError
// when the command fails.
void RunCommand(const CommandLine& line);

// The commands, one a table row.
void RunNew(const CommandLine& line);
void RunAdd(const CommandLine& line);
void RunImport(const CommandLine& line);
void RunShow(const CommandLine& line);
void RunSet(const CommandLine& line);
void RunOutput(const CommandLine& line);
// The description of 'output' in the help, with the kinds it writes.
std::string_view OutputKindsHelp();
// The kinds 'output' writes, as its help lists them, and whether one takes a breakpoint index.
std::vector<std::string> OutputKinds();
bool OutputKindTakesBreakpoint(std::string_view kind);
void RunPublish(const CommandLine& line);
void RunFonts(const CommandLine& line);
void RunIcons(const CommandLine& line);
void RunPreview(const CommandLine& line);
void RunList(const CommandLine& line);
void RunRemove(const CommandLine& line);
void RunServe(const CommandLine& line);
void RunPlace(const CommandLine& line);
void RunPage(const CommandLine& line);

// The text an option gives for a page title, description or label; nullopt when the option is not
// given. Throws UsageError for text that is not one line of UTF-8.
std::optional<std::string> PageTextOption(const CommandLine& line, std::string_view option);
// The language tag --lang gives; nullopt when it is not given. Throws UsageError for one that is not
// a language tag.
std::optional<std::string> LanguageOption(const CommandLine& line);
// --title, --description and --lang into the document; throws UsageError as the two above do.
void TakePageTexts(const CommandLine& line, PageDocument& document);

// Publishes the page of line's document into folder as publish does; the names written, the page
// first.
std::vector<std::string> PublishDocument(const CommandLine& line, const std::string& folder);
// --page NAME when given; UsageError for a name no page can have.
std::optional<std::string> PageOption(const CommandLine& line);
// The document of operand 0 as publish and serve publish it: with --page's name when given.
PageDocument LoadPublishedDocument(const CommandLine& line);
void RunProperties(const CommandLine& line);
void RunStudio(const CommandLine& line);

// Opens the listing of DOC (operand 0) that --listing names, switches it to the breakpoint
// --breakpoint names, runs `edit` with the host that opened it, returns it to the base layout and saves the
// document when its record changed. Throws HostError, saving nothing, when the edit gave values the
// setting rules refuse.
// editPage changes the page's own settings in the same save; it says whether it changed any.
void EditListing(const CommandLine& line, const std::function<void(const Host&, HostedListing&)>& edit,
                 const std::function<bool(PageDocument&)>& editPage = {});

// The page's own setting that set takes and show prints beside the listing's: whether the published
// page keeps its walks.
inline const std::string kPageCacheSetting = "page-cache";

// The host's options as --module, --font-library and --fontawesome give them.
HostOptions HostOptionsOf(const CommandLine& line);
// The listing --listing names, or "" for the page's first, as OpenListings takes it.
std::string ChosenListing(const CommandLine& line);

// The bytes on standard output as they are.
void WriteOut(std::string_view bytes);

// The layout --breakpoint names: kBaseLayout without it; throws HostError when it is no number.
int ParseBreakpoint(const CommandLine& line);
// Throws HostError when the document has no such breakpoint (kBaseLayout is always there).
void RequireBreakpoint(const PageDocument& document, const std::string& path, int breakpoint);

// brindle __complete WORD...: for the shell's completion, the words after "brindle" up to the one
// being completed, which is last. Prints "words", "files" or "folders", what the shell is to
// offer, then the words that fit, one a line. Not a command of the table: it takes any word,
// options too, as it stands on the line being completed.
int RunCompletion(std::span<const std::string> words);

// The overview of all commands when command is null, else the command's own help.
void PrintHelp(std::FILE* out, const CommandInfo* command);
