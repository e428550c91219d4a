#include "VisitorPage.h"

namespace
{
constexpr const char* kEol = "\r\n";

// The page's lines end in CR LF, as the listings' texts do.
std::string WithCrLf(std::string_view text)
{
    std::string crlf;
    for (char ch : text)
        crlf += ch == '\n' ? std::string(kEol) : std::string(1, ch);
    return crlf;
}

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
} // namespace

// ob_gzhandler compresses only when the request accepts gzip or deflate, and says so in
// Content-Encoding and Vary. It would clash with zlib.output_compression (ini_get gives "" or
// "0" when that is off, "1" or a buffer size when on), which then does the work itself. The 64 KiB chunks
// keep the page streaming: the first bytes leave before the walk ends, and memory stays small for large
// trees.
std::string CompressionPrologue()
{
    return WithCrLf(R"(<?php
if (function_exists('ob_gzhandler') && !ini_get('zlib.output_compression'))
{
   ob_start('ob_gzhandler', 65536);
}
?>
)");
}

std::string InlineIconLink()
{
    return WithCrLf("<link rel=\"icon\" href=\"data:,\">\n");
}

// `#ID li ul:not(.open)` (1,1,2) outweighs the listing's collapse rule `#ID li ul` (1,0,2).
std::string VisitorStyleRules(const std::vector<std::string>& ids)
{
    return ForEachListing(ids, R"(#$ID$ li ul:not(.open)
{
   display: none;
}
#$ID$ a:focus-visible
{
   outline: 2px solid currentColor;
   outline-offset: 1px;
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
std::string DisclosureScript(const std::vector<std::string>& ids)
{
    std::string list;
    for (const std::string& id : ids)
        list += (list.empty() ? "\"" : ", \"") + id + "\"";
    return WithCrLf(R"(<script>
document.addEventListener("DOMContentLoaded", function()
{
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
         link.setAttribute("role", "button");
         link.setAttribute("aria-label", link.textContent + ", folder");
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
