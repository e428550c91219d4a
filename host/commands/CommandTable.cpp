// The commands as the command line and the help know them.
#include "Commands.h"
#include "host/document/PageDocument.h"

#include <limits>

// The help of new gives the limit in words.
static_assert(kLongestListingIdentifier == 64);

namespace
{
// The upper operand limit for a command that takes as many operands as it is given, written as the
// largest size_t so that no operand count exceeds it. The set row uses it: 2 to kAny means DOC and
// at least one NAME=VALUE, with no upper bound on further assignments. A command with a fixed
// shape gives a real number instead, as output does with 2 to 3 for DOC KIND [N].
constexpr size_t kAny = std::numeric_limits<size_t>::max();

// Shared by the commands that act on one listing and fall back to the page's first: show, set,
// output, preview and properties. The fallback in the text is what their code relies on when it
// takes listings.front(). The rows for page, place and remove spell out their own listing entry,
// since there the option is required or names only the listing whose label changes, so a change of
// wording here does not reach them.
const OptionInfo kListingOption = {"listing", "ID", "the listing to act on (default: the page's first)"};
// Shared by new and import, the two commands that create a document and so can do without --id.
// The default named in the text has to stay equal to kDefaultListingId in Commands.cpp, which
// RunNew and RunImport pass as the fallback. The add row has its own entry because RunAdd refuses
// to run without --id.
const OptionInfo kIdOption = {"id", "ID", "identifier of the new listing (default: listing1)"};

// A row holds, in order, the name typed, the synopsis, the one-line summary, the long help, the
// options, the least and the most operands, and the function to run. The counts are a precondition
// of the run functions: RunNew reads operands[0] and RunImport operands[1] without a test of their
// own, so lowering a minimum means adding a check there. An option with an empty value name, such
// as codes or verbose, is a flag. The table is filled at program start because OutputKindsHelp()
// is called for one row, so that function must not depend on globals of other source files that
// are set up at run time.
const CommandInfo kCommands[] = {
    {"new",
     "DOC [--id ID] [--breakpoints WIDTH,...] [--site DIR] [--lang TAG] [--title TEXT] [--description "
     "TEXT] [--label TEXT]",
     "create a page document with one listing",
     "Creates the page document DOC holding one listing with default settings and the page's\n"
     "breakpoints: their widths in pixels, widest first, numbered from 0; by default 768,480,\n"
     "that is breakpoint 0 (max-width 768 px) and 1 (max-width 480 px). DOC must not exist yet.\n"
     "An identifier is a letter followed by letters, digits or _, at most 64 characters in all.\n"
     "The document remembers its site folder, the folder its page is published into; a relative\n"
     "DIR is stored relative to the document, as is one inside the document's folder, so the two\n"
     "can be moved together. The page's language, which the published page tells browsers and\n"
     "screen readers, is en unless --lang gives another; a right-to-left language (ar, he, fa,\n"
     "ur and the like) gives a right-to-left page. The title (by default DOC's file name) and\n"
     "the description are the page's title and description for browsers and search engines;\n"
     "the label names the listing's region for screen readers (by default its identifier).\n"
     "'brindle page' changes them later. The new listing's folder and file colours pass the\n"
     "contrast check of publish.",
     {kIdOption,
      {"breakpoints", "WIDTH,...", "the page's breakpoint widths in pixels, widest first (default: 768,480)"},
      {"site", "DIR", "the page's site folder (default: the document's own folder)"},
      {"lang", "TAG", "the page's language as a language tag, such as en or de-CH (default: en)"},
      {"title", "TEXT", "the page's title (default: DOC's file name)"},
      {"description", "TEXT", "the page's description for search engines (default: none)"},
      {"label", "TEXT", "the name of the listing's region on the page (default: its identifier)"}},
     1,
     1,
     RunNew},
    {"add",
     "DOC --id ID [--label TEXT]",
     "add a listing to the page",
     "Adds a listing with default settings after the page's other listings; its folder and file\n"
     "colours pass the contrast check of publish. Identifiers are unique within a page, also\n"
     "when case is ignored: each listing defines a PHP function in the published page, and PHP\n"
     "function names ignore case.",
     {{"id", "ID", "identifier of the new listing (required)"},
      {"label", "TEXT", "the name of the listing's region on the page (default: its identifier)"}},
     1,
     1,
     RunAdd},
    {"import",
     "DOC RECORD [--id ID]",
     "create a page document from a stored settings record",
     "Creates the page document DOC whose one listing is loaded from the file RECORD, which\n"
     "holds one settings record exactly as the listing object stores it. DOC must not exist yet.\n"
     "A record whose font family 'brindle set' would refuse, or that holds a number outside its\n"
     "range (at the base layout or a breakpoint), is refused, naming each such value.",
     {kIdOption},
     2,
     2,
     RunImport},
    {"list",
     "DOC",
     "list the page's listings and breakpoints",
     "Prints each listing of the page in page order as 'listing ID folder=FOLDER', followed by its\n"
     "place in each layout, widest first, as '  LAYOUT: at LEFT,TOP size WxH, ORIGIN', where\n"
     "ORIGIN says whether the place is the listing's own, taken from the next wider layout, or\n"
     "stacked because that one does not fit (see 'brindle place --help'); then each breakpoint of\n"
     "the page as 'breakpoint N max-width=WIDTHpx'.",
     {},
     1,
     1,
     RunList},
    {"page",
     "DOC [--title TEXT] [--description TEXT] [--lang TAG] [[--listing ID] --label TEXT]",
     "show or change the page's title, description, language and labels",
     "Without options prints the page's title, description and language as title=TEXT,\n"
     "description=TEXT and lang=TAG, its file name as file=NAME (see 'brindle publish --help'),\n"
     "then each listing's label as 'label ID=TEXT', and writes nothing. With options changes\n"
     "them: the title (empty: DOC's file name), the description (empty: none), the language (see\n"
     "'brindle new --help') and, with --label, the label of the listing --listing names (the\n"
     "page's first by default; empty: its identifier). The published page gives the title as\n"
     "its <title> and its level-one heading (kept for screen readers), the description as its\n"
     "meta description, and each listing as a region named by its label. Texts are one line of\n"
     "UTF-8; the page shows them as text, never as markup.",
     {{"title", "TEXT", "the page's title"},
      {"description", "TEXT", "the page's description for search engines"},
      {"lang", "TAG", "the page's language as a language tag, such as en or de-CH"},
      {"listing", "ID", "the listing whose label --label sets (default: the page's first)"},
      {"label", "TEXT", "the name of the listing's region on the page"}},
     1,
     1,
     RunPage},
    {"place",
     "DOC --listing ID [--breakpoint N] --at LEFT,TOP --size WxH",
     "set a listing's place in a layout of the page",
     "Sets the listing's rectangle in CSS pixels from the top left corner of the page area: at the\n"
     "base layout, or with --breakpoint its own place at that page breakpoint. The published page\n"
     "puts the listing's wrapper element #tq_ID at its place, in a page area as wide as the layout:\n"
     "960 px for the base layout (or the widest breakpoint's width when that is wider), a\n"
     "breakpoint's max-width for a breakpoint. In a window as wide as a layout the places are\n"
     "exact. In a narrower one (between two breakpoints, or below the narrowest) the page area is\n"
     "as wide as the window and each place keeps its share of the layout's width: its left edge\n"
     "and width shrink with the window, its top and height stay as placed, so the page never\n"
     "scrolls sideways. Wider than the base layout the page area keeps its width. A breakpoint\n"
     "where the listing has no place of its own takes the next wider layout's place. When that\n"
     "place does not fit the narrower page (it reaches beyond the page's width), the listing is\n"
     "stacked instead: such listings stand one under the other, in reading order (top, then left),\n"
     "below the listings that keep their places, at the page's full width and their own height. A\n"
     "listing's own place is kept as given; one reaching beyond its layout's width makes the\n"
     "layout as wide as its right edge. A size below the listing's minimum size is refused, and so\n"
     "is a place reaching beyond 1000000 px.",
     {{"listing", "ID", "the listing to place (required)"},
      {"breakpoint", "N", "a breakpoint of the page, or -1 for the base layout (the default)"},
      {"at", "LEFT,TOP", "the top left corner, each from 0 to 1000000 (required)"},
      {"size", "WxH", "width and height, at least the listing's minimum size (required)"}},
     1,
     1,
     RunPlace},
    {"remove",
     "DOC --listing ID",
     "remove a listing from the page",
     "Removes the listing ID and its settings from the page. A page keeps at least one listing.",
     {{"listing", "ID", "the listing to remove (required)"}},
     1,
     1,
     RunRemove},
    {"show",
     "DOC [--listing ID] [--breakpoint N] [--codes]",
     "print the settings of a listing",
     "Prints each setting as NAME=VALUE, one a line; then, for each breakpoint the listing\n"
     "recorded sizes for, a line such as 'breakpoint 0, max-width 768px: font-size=9 ...' with its\n"
     "six sizes ('breakpoint -1, the base layout' for the base layout); and last the page's\n"
     "breakpoint widths as page-breakpoints=WIDTH,... (breakpoint 0 first), its language as\n"
     "page-lang=TAG and whether the published page keeps its walks as page-cache=on or off.\n"
     "The fields reserved and display-mode are left out: the listing only stores them, nothing\n"
     "it shows or publishes depends on them ('brindle set' still takes them).\n"
     "With --breakpoint N it prints only the six sizes that layout shows, as NAME=VALUE, the\n"
     "form 'brindle set --breakpoint N' takes.\n"
     "Overflow and the font styles read their names (auto, bold italic...), or with --codes the\n"
     "numbers the record stores (0 to 3). Colours read #RRGGBB (none for no colour), flags 0 or 1.\n"
     "In texts each control character (a line break, a tab...) reads \\xHH, its code in\n"
     "hexadecimal, and a backslash before \"x\" reads \\x5C, so every setting stays on its line;\n"
     "'brindle set' takes these escapes.",
     {kListingOption,
      {"breakpoint", "N", "print only the six sizes of this breakpoint (-1: the base layout)"},
      {"codes", "", "print overflow and the font styles as the numbers the record stores"}},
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
     "NAME=VALUE is refused: also an icon-font that 'brindle fonts' does not list, and a\n"
     "folder-icon or file-icon that the icon font lacks ('brindle icons FONT' lists its icons),\n"
     "each with the nearest valid names, and a number outside the range the property sheet's\n"
     "control allows (the list below gives each). A new icon-font that lacks the icons already\n"
     "chosen is taken with a warning; 'brindle publish' warns about such values too.\n"
     "Overflow and the font styles take their names (overflow=auto, file-style=\"bold italic\"),\n"
     "or the numbers 0 to 3 that 'show --codes' prints. A colour is #RRGGBB, #RGB, a CSS colour\n"
     "name such as red or navy (the property sheet's named colours included, blanks and case\n"
     "ignored: \"Midnight Blue\") or none.\n"
     "In a text value \\xHH stands for the control character of code HH (\\x0A a line break,\n"
     "\\x09 a tab) and \\x5C for a backslash, as 'brindle show' prints them; any other\n"
     "backslash is itself.\n"
     "A font family is names, or quoted names, separated by commas: the style sheet holds it as\n"
     "one value, so characters such as < > ? ; { } ( ) / \\, control characters and an unclosed\n"
     "quote are refused.\n"
     "page-cache=off makes the published page walk its folders on every request, page-cache=on\n"
     "(the default) lets it keep its walks ('brindle publish --help' says how); it applies to the\n"
     "whole page and takes effect at the next publish.",
     {kListingOption, {"breakpoint", "N", "a breakpoint of the page, or -1 for the base layout"}},
     2,
     kAny,
     RunSet},
    {"output",
     "DOC KIND [N] [--listing ID]",
     "print a text the listing produces",
     OutputKindsHelp(),
     {kListingOption},
     2,
     3,
     RunOutput},
    {"publish",
     "DOC [--out DIR] [--page NAME]",
     "publish the page as DIR/index.php",
     "Writes the published page DIR/index.php (or DIR/NAME) with every listing of the page, and\n"
     "copies the files the listings ask to publish into DIR. DIR is created when missing. Says\n"
     "what it wrote and how to serve it, and warns when a listing's folder, which the page reads\n"
     "relative to DIR, is not there or lies outside DIR (its links would answer 404 Not Found),\n"
     "when DOC lies inside DIR, where a web server may hand it out, when a listing holds an icon\n"
     "font or an icon that the page cannot show or a number outside its range ('brindle set'\n"
     "refuses them), when a listing's folder or file colour reads below a contrast of 4.5:1\n"
     "against its background, and when a layout's line height makes its links less than 24 px\n"
     "tall; each of these last names a value that would pass. Nothing else in DIR is changed or\n"
     "removed. A font library file that is not a regular file, or too large, counts as missing,\n"
     "with a warning. The page sends itself gzipped to browsers that accept it.\n"
     "At each request a listing stops before PHP's time limit runs out, ending with an entry\n"
     "saying that it was cut short. A folder whose names would come near PHP's memory limit\n"
     "shows only its first entries and ends with such an entry; the listing goes on after it.\n"
     "A link to a folder shown elsewhere shows its files again; a link to a folder the listing\n"
     "is inside is shown but not entered.\n"
     "The page file replaces only a page publish wrote before (its first line says so): when\n"
     "DIR already holds another file of that name, such as the site's own home page, or the\n"
     "name is DOC itself, publish changes nothing and fails; --page NAME then publishes the page\n"
     "as another file, such as files.php, and the document remembers the name. A file the\n"
     "listings ask to publish replaces only one publish wrote (listed with its SHA-256 in\n"
     "DIR/.published-by-brindle) or one with the same bytes; any other file, a link or a folder\n"
     "of that name makes publish change nothing and fail.\n"
     "Without --out DIR is the page's site folder (see 'new'); with it, the document remembers\n"
     "DIR as its site folder, and says 'site folder of DOC is now DIR' when that is a new one.\n"
     "A site folder the document names is refused when it is the root folder, your home folder,\n"
     "a system folder (/etc, /usr, /var, ...) or lies inside a hidden folder, since a document\n"
     "from elsewhere could aim publish there; give such a folder with --out to publish there\n"
     "deliberately.\n"
     "The page keeps each listing's walk, and the whole page gzipped, and hands them out again\n"
     "while nothing they show has changed: at most once a second it compares the state of every\n"
     "folder a walk listed (also those reached through links, and the links) and walks anew when\n"
     "one differs, so a change shows within about a second and a half. A walk cut short, or one\n"
     "larger than an eighth of PHP's memory limit (at most 64 MiB), is not kept. The walks lie in\n"
     "a folder only the user PHP runs as may enter, under PHP's temporary folder (sys_temp_dir,\n"
     "else TMPDIR or /tmp), never in DIR; it holds at most 256 MiB, and where PHP cannot write\n"
     "there the page walks on every request. Each PHP server keeps its own, so a pool of servers\n"
     "over a shared site folder needs nothing shared beyond it. 'brindle set DOC page-cache=off'\n"
     "turns this off.",
     {{"out", "DIR", "the folder to publish into (default: the page's site folder)"},
      {"page", "NAME",
       "the page's file name, ending in .php (default: the one the document remembers, else index.php)"}},
     1,
     1,
     RunPublish},
    {"serve",
     "DOC [--out DIR] [--page NAME] [--port N] [--verbose]",
     "serve the page with PHP on 127.0.0.1",
     "Serves the page with PHP's built-in web server (php-cli) on 127.0.0.1, at a free port\n"
     "unless --port gives one. Without --out the page runs over its site folder (see 'new') as\n"
     "it is now, its listings reading the site's real files, while nothing is written into the\n"
     "site: the page lies in a private temporary folder. With --out the page is first published\n"
     "into DIR as 'publish' does (DIR becomes the page's site folder, and it says so when that\n"
     "is a new one), and DIR is served.\n"
     "A site folder the document names is refused as 'publish' refuses it; --out DIR serves\n"
     "such a folder deliberately. The page answers at / and at its file name.\n"
     "The address is printed once the server listens; it holds a key, and the server lets in\n"
     "only the browser that opened it (kept in by a cookie): anyone else, other users of the\n"
     "machine included, gets 403 Forbidden, and a request for another host name than 127.0.0.1\n"
     "or localhost gets 421. The server hands out only the site's own files: never a page\n"
     "document or an editor's copy of one (a name holding .brindle, such as page.brindle~ or\n"
     "#page.brindle#), a name starting with \".\", a file whose real path, links followed, lies\n"
     "outside the site, a FIFO, socket or device, nor a folder without its own index.\n"
     "Ctrl+C, SIGTERM or SIGHUP stops the server and the command; the server also ends when the\n"
     "command is killed.",
     {{"out", "DIR", "the folder to publish into and serve (default: serve over the site folder)"},
      {"page", "NAME",
       "the page's file name, ending in .php (default: the one the document remembers, else index.php)"},
      {"port", "N", "the port to serve on (default: a free one)"},
      {"verbose", "", "show PHP's own log (requests, warnings) on standard error"}},
     1,
     1,
     RunServe},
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
    {"preview",
     "DOC --out FILE.png [--listing ID] [--breakpoint N] [--dpi N] [--size WxH]",
     "draw a listing as the editor's design view does",
     "Draws the listing on a white canvas as the editor's design view shows it and writes the\n"
     "picture as the PNG file FILE.png, replacing it whole. The canvas has the size of the\n"
     "listing's place at the layout drawn, as 'brindle studio' shows it, when the document gives\n"
     "the listing a place; else a size that shows the whole sample; --size gives another. At a breakpoint "
     "the\n"
     "listing first switches to that breakpoint's sizes, as the editor does. The icon fonts are\n"
     "those of the font folders. The document is only read.",
     {{"out", "FILE.png", "the picture to write (required)"},
      kListingOption,
      {"breakpoint", "N", "a breakpoint of the page, or -1 for the base layout (the default)"},
      {"dpi", "N", "the screen's dots per inch (default: 96)"},
      {"size", "WxH", "the canvas in pixels, each from 1 to 8192 (default: the listing's place)"}},
     1,
     1,
     RunPreview},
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
    {"studio",
     "[DOC]",
     "edit the page in a window",
     "Opens the page document DOC in a window, as the website builder shows a page: each listing\n"
     "drawn at its place, with a label of its identifier and folder (the Labels switch hides them),\n"
     "selected with a click, moved by dragging or with the arrow keys (1 px, with Shift 10 px) and\n"
     "resized by its handles; Properties (or a double-click) opens a listing's property sheet. The\n"
     "breakpoint switch shows the base layout or a page breakpoint: the view draws that layout's\n"
     "page area, as wide as the page there, and a move stores the listing's place in that layout;\n"
     "windows narrower than a layout show its places shrunk to the window's width, each keeping\n"
     "its share (see 'brindle place --help'). Publish writes the page into a folder as 'brindle publish'\n"
     "does, starting in the page's site folder and making the folder chosen the new one; Open in\n"
     "browser (F12) serves the page as it is now, saved or not, over its site folder with PHP on\n"
     "127.0.0.1, as 'brindle serve DOC' does, and opens it; the status line says what each wrote,\n"
     "warned and serves. Save is enabled while there are unsaved changes.\n"
     "Add places the new listing inside the page area shown, clear of the others where it can;\n"
     "the status line warns of listings that overlap or reach past the page area at the layout\n"
     "shown, tells when the web browser failed to start (with the address to open by hand) and\n"
     "keeps to two lines, Details showing the rest.\n"
     "The File menu has New (Ctrl+N), Open (Ctrl+O), Save (Ctrl+S) and Save As (Ctrl+Shift+S),\n"
     "their choosers starting in the document's folder, and Page Settings, the page's title and\n"
     "description (see 'brindle page --help'); unsaved changes are asked about before\n"
     "New, Open and closing (Ctrl+W). Ctrl+Z undoes, Ctrl+Y or Ctrl+Shift+Z redoes, Delete\n"
     "deletes the selected listing. A DOC that does not exist yet starts as an empty page with\n"
     "the breakpoints 0 (768 px) and 1 (480 px), written at the first save. Without DOC, as the\n"
     "desktop's menu starts it, the page is untitled: the first save asks where to write it, and\n"
     "nothing is written before.\n"
     "The view shows the live page, as visitors' browsers draw it over the site folder's real\n"
     "files, where the site folder holds every listing's folder; else (or with View > Live page\n"
     "off, Ctrl+L) each listing's sample as the module draws it. In the live page the first click\n"
     "on a listing selects it and a click on the selected listing opens or closes the folder there;\n"
     "the wheel scrolls a tree that overflows its box.\n"
     "The width beside the breakpoint switch (or --width) shows the page as a window that wide gets\n"
     "it, at the layout that applies there, which a move then changes; Open in browser then opens\n"
     "the page in a frame of that width.",
     {{"width", "N", "show the page as a window N px wide gets it (100 to 8192)"}},
     0,
     1,
     RunStudio},
};
} // namespace

// Hands out a view of the one static table, in the order of its rows, without copying it. The rows
// live as long as the program, so a caller may keep the span or a pointer to a row. The help texts
// repeat limits and defaults that the run functions hold as constants, such as 8192 pixels and 96
// dpi for preview, so a change on one side has to be made on the other.
std::span<const CommandInfo> CommandTable()
{
    // The span takes its length from the array, so a new row needs no count to be updated.
    return kCommands;
}
