#include "VisitorPage.h"

#include <cstdio>

std::string WithCrLf(std::string_view text)
{
    std::string crlf;
    for (char ch : text)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return crlf;
}

namespace
{
std::string ForEachListing(const std::vector<std::string>& ids, std::string_view rules)
{
    std::string text;
    for (const std::string& id : ids)
        for (size_t at = 0; at < rules.size();)
        {
            size_t mark = rules.find("$ID$", at);
            text += WithCrLf(rules.substr(at, mark - at));
            if (mark == std::string_view::npos)
                break;
            text += id;
            at = mark + 4;
        }
    return text;
}

// A JavaScript string literal of UTF-8 text that may stand in a script element: quotes,
// backslashes, control characters and "<" (which could close the element) as escapes.
std::string JsString(std::string_view text)
{
    std::string literal = "\"";
    for (char ch : text)
    {
        if (ch == '"' || ch == '\\')
            literal += std::string("\\") + ch;
        else if (static_cast<unsigned char>(ch) < 0x20 || ch == '<')
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(ch));
            literal += escape;
        }
        else
            literal += ch;
    }
    return literal + "\"";
}
} // namespace

// ob_gzhandler compresses only when the request accepts gzip or deflate, and says so in
// Content-Encoding and Vary. It would clash with zlib.output_compression (ini_get gives "" or
// "0" when that is off, "1" or a buffer size when on), which then does the work itself. The 64 KiB chunks
// keep the page streaming: the first bytes leave before the walk ends, and memory stays small for large
// trees. Level 1 costs about half of the default level's time on a large tree, for a slightly larger page.
std::string CompressionPrologue()
{
    return WithCrLf(R"(<?php
if (function_exists('ob_gzhandler') && !ini_get('zlib.output_compression'))
{
   ini_set('zlib.output_compression_level', '1');
   ob_start('ob_gzhandler', 65536);
}
?>
)");
}

std::string InlineIconLink()
{
    return WithCrLf("<link rel=\"icon\" href=\"data:,\">\n");
}

std::string PageStyleRules()
{
    return WithCrLf(R"(.tq-hidden
{
   position: absolute;
   width: 1px;
   height: 1px;
   margin: -1px;
   padding: 0;
   border: 0;
   overflow: hidden;
   clip: rect(0, 0, 0, 0);
   white-space: nowrap;
}
)");
}

// `#ID li ul:not(.open)` (1,1,2) outweighs the listing's collapse rule `#ID li ul` (1,0,2). A long
// name breaks where it must rather than reach out of a narrow box and make the page scroll sideways. The
// folder's mark is a chevron of two borders turned to point at the names (right, or left in a
// right-to-left page) while closed and down while open; an empty folder's is a ring. Its colour is
// the folder's own, which passes the text contrast check. Under reduced motion `html body #ID *`
// (1,0,3) outweighs the listing's `#ID a` (1,0,1) and `#ID li:before` (1,0,2).
std::string VisitorStyleRules(const std::vector<std::string>& ids)
{
    return ForEachListing(ids, R"(#$ID$ li ul:not(.open)
{
   display: none;
}
#$ID$ li
{
   overflow-wrap: anywhere;
}
#$ID$ a:focus-visible
{
   outline: 2px solid currentColor;
   outline-offset: 1px;
}
#$ID$ a[aria-expanded]::before
{
   content: "";
   display: inline-block;
   box-sizing: border-box;
   width: 0.45em;
   height: 0.45em;
   margin-inline: 0.1em 0.4em;
   vertical-align: 0.1em;
   border-right: 0.13em solid currentColor;
   border-bottom: 0.13em solid currentColor;
   transform: rotate(-45deg);
   transition: transform 0.2s ease;
}
#$ID$ a[aria-expanded="true"]::before
{
   transform: rotate(45deg);
}
html[dir="rtl"] #$ID$ a[aria-expanded="false"]::before
{
   transform: rotate(135deg);
}
#$ID$ a.tq-empty[aria-expanded]::before
{
   border: 0.13em solid currentColor;
   border-radius: 50%;
   transform: none;
}
@media (prefers-reduced-motion: reduce)
{
html body #$ID$ *,
html body #$ID$ *::before,
html body #$ID$ *::after,
html body #$ID$ a[aria-expanded]::before
{
   transition: none;
   animation: none;
}
}
)");
}

// `html #ID li ul:not(.open)` (1,1,3) outweighs the closed-list rule above wherever it stands.
std::string NoScriptOpenLists(const std::vector<std::string>& ids)
{
    return WithCrLf("<noscript>\n<style>\n") + ForEachListing(ids, R"(html #$ID$ li ul:not(.open)
{
   display: block;
   height: auto;
   overflow: visible;
}
)") + WithCrLf("</style>\n</noscript>\n");
}

// One key handler per listing, not one per link: a large tree has thousands of folders. Space
// toggles on key release, as buttons do, and its key press is cancelled so the page does not
// scroll. Enter needs nothing: it clicks a link already.
std::string DisclosureScript(const std::vector<std::string>& ids, const PageWords& words)
{
    std::string list;
    for (const std::string& id : ids)
        list += (list.empty() ? "\"" : ", \"") + id + "\"";
    return WithCrLf(R"(<script>
document.addEventListener("DOMContentLoaded", function()
{
   var folderName = function(name, empty)
   {
      return (empty ? )" +
                    JsString(words.emptyFolder) + " : " + JsString(words.folder) +
                    R"().replace("%s", function() { return name; });
   };
   [)" + list + R"(].forEach(function(id)
   {
      var listing = document.getElementById(id);
      if (!listing)
         return;
      var showState = function(list)
      {
         var link = list.parentNode.querySelector("a");
         if (link)
            link.setAttribute("aria-expanded", list.classList.contains("open") ? "true" : "false");
      };
      var lists = listing.querySelectorAll("li > ul");
      for (var i = 0; i < lists.length; i++)
      {
         var link = lists[i].parentNode.querySelector("a");
         var empty = !lists[i].querySelector("li");
         link.setAttribute("role", "button");
         link.setAttribute("aria-label", folderName(link.textContent, empty));
         if (empty)
            link.classList.add("tq-empty");
         showState(lists[i]);
      }
      new MutationObserver(function(changes)
      {
         changes.forEach(function(change)
         {
            if (change.target !== listing && change.target.tagName === "UL")
               showState(change.target);
         });
      }).observe(listing, {subtree: true, attributes: true, attributeFilter: ["class"]});
      var isFolderLink = function(element)
      {
         return element.tagName === "A" && element.hasAttribute("aria-expanded");
      };
      listing.addEventListener("keydown", function(e)
      {
         if (e.key === " " && isFolderLink(e.target))
            e.preventDefault();
      });
      listing.addEventListener("keyup", function(e)
      {
         if (e.key === " " && isFolderLink(e.target))
         {
            e.preventDefault();
            e.target.click();
         }
      });
   });
});
</script>
)");
}
