// The commands as the command line and the help know them.
#include "Commands.h"

#include <limits>

namespace
{
// An upper operand count that cannot be exceeded: ParseCommandLine tests operands.size() >
// maxOperands, and no size is greater than the largest size_t.
constexpr size_t kAny = std::numeric_limits<size_t>::max();

// Shared by the rows of commands that act on one listing of an existing page, so it must stay
// defined above kCommands. When the option is absent, FindListing in Commands.cpp looks up an
// empty identifier.
const OptionInfo kListingOption = {"listing", "ID", "the listing to act on (default: the page's first)"};
// The default named in this text is kDefaultListingId in Commands.cpp, and the two must change
// together. The add row has its own --id entry because RunAdd has no default and refuses a missing
// one.
const OptionInfo kIdOption = {"id", "ID", "identifier of the new listing (default: listing1)"};

// Each row gives the name, the operand text of the usage line, a summary, the long help, the
// options, the least and most operands, and the function to run, matched by position. The counts
// leave out the command word and the options: set needs 2, DOC and one NAME=VALUE. The run
// functions index operands up to their minimum without checking, so a minimum must not drop below
// what its function reads; RunImport reads operands[1] and so needs 2.
const CommandInfo kCommands[] = {
    {"new",
     "DOC [--id ID]",
     "create a page document with one listing",
     "Creates the page document DOC holding one listing with default settings and the page's\n"
     "breakpoints 0 (max-width 768 px) and 1 (max-width 480 px). DOC must not exist yet.\n"
     "An identifier is a letter followed by letters, digits or _.",
     {kIdOption},
     1,
     1,
     RunNew},
    {"add",
     "DOC --id ID",
     "add a listing to the page",
     "Adds a listing with default settings after the page's other listings. Identifiers are\n"
     "unique within a page.",
     {{"id", "ID", "identifier of the new listing (required)"}},
     1,
     1,
     RunAdd},
    {"import",
     "DOC RECORD [--id ID]",
     "create a page document from a stored settings record",
     "Creates the page document DOC whose one listing is loaded from the file RECORD, which\n"
     "holds one settings record exactly as the listing object stores it. DOC must not exist yet.",
     {kIdOption},
     2,
     2,
     RunImport},
    {"show",
     "DOC [--listing ID]",
     "print the stored settings of a listing",
     "Prints every stored setting as NAME=VALUE, one a line, then each recorded breakpoint's\n"
     "six sizes as breakpoint.N=FONT|ICON|LINE|SUBLEVEL|PADDING|TEXT.\n"
     "Colours read #RRGGBB (none for no colour), flags 0 or 1.",
     {kListingOption},
     1,
     1,
     RunShow},
    {"set",
     "DOC [--listing ID] [--breakpoint N] NAME=VALUE...",
     "change settings of a listing",
     "Changes settings as the listing's property sheet does at a breakpoint of the page: the\n"
     "object switches to the breakpoint, takes the values, and records its six sizes for it.\n"
     "Without --breakpoint the base layout (-1) is edited. After editing another breakpoint the\n"
     "object returns to the base layout before it is stored. Nothing is written when any\n"
     "NAME=VALUE is refused.",
     {kListingOption, {"breakpoint", "N", "a breakpoint of the page, or -1 for the base layout"}},
     2,
     kAny,
     RunSet},
    {"output",
     "DOC KIND [N] [--listing ID]",
     "print a text the listing produces",
     "Writes to standard output what the listing object returns, unchanged (\"$ID$\" and CR LF\n"
     "kept). KIND is one of:\n"
     "  html          the listing markup\n"
     "  css           the style sheet\n"
     "  head          the text for the page head\n"
     "  breakpoint N  the style sheet of breakpoint N\n"
     "  resources     the files to publish with the page, one a line\n"
     "  fonts         the fonts the page needs, one a line\n"
     "  record        the settings record as the object stores it (raw bytes)",
     {kListingOption},
     2,
     3,
     RunOutput},
    {"publish",
     "DOC --out DIR",
     "publish the page as DIR/index.php",
     "Writes the published page DIR/index.php with every listing of the page, and copies the\n"
     "files the listings ask to publish into DIR. DIR is created when missing.",
     {{"out", "DIR", "the folder to publish into (required)"}},
     1,
     1,
     RunPublish},
    {"fonts",
     "",
     "list the icon fonts of the font library",
     "Lists the icon fonts a listing can use: Font Awesome, then each folder of the font library.\n"
     "Each line holds the font's name, the family name it is drawn with and its font file (empty\n"
     "when the folder holds none), separated by tabs.",
     {},
     0,
     0,
     RunFonts},
    {"icons",
     "FONT",
     "list the icons an icon font offers",
     "Lists the icon map of the icon font FONT (a name as 'brindle fonts' gives it): each icon's\n"
     "name and code, separated by a tab. The code is hexadecimal, or the icon's character itself.\n"
     "A font without an icon map offers the characters of the keyboard.",
     {},
     1,
     1,
     RunIcons},
    {"properties",
     "DOC [--listing ID] [--breakpoint N]",
     "edit a listing in its property sheet",
     "Opens the listing's property sheet in a window, at a breakpoint of the page as 'set' does.\n"
     "OK saves the document with the edited settings and records the six sizes for the\n"
     "breakpoint; Cancel or closing the window leaves the document as it was. Needs a display.",
     {kListingOption, {"breakpoint", "N", "a breakpoint of the page, or -1 for the base layout"}},
     1,
     1,
     RunProperties},
};
} // namespace

// The rows have static storage, so the CommandInfo pointer that ParseCommandLine takes from this
// span stays valid for the whole run. Rules that a count cannot express are left to the run
// functions: a required --id or --out, and the third operand of output, which only the kind
// breakpoint takes.
std::span<const CommandInfo> CommandTable()
{
    return kCommands;
}
