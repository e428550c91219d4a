// The page's store of walked listings: each listing's walked text is kept, and the whole page's
// gzip form, so that a request finds them again instead of walking the tree while nothing it
// shows has changed.
//
// What is stored is decided by the page alone: the listing's identifier, a hash of its walker text
// and folder, and the page version (a hash of the page), never anything a request sends. Each stored
// walk keeps the state of every folder it listed (device, inode, mode, link count, size, modification
// and change time; for a link, its own and its target's). At most once a second a stored walk is
// looked at again: when any folder differs, or when a folder had changed less than two seconds before
// the walk began (file times are coarse, so such a walk may have missed a change within the same
// tick), it is walked anew. A walk cut short is never stored.
//
// The store is a folder of the user PHP runs as (mode 0700) under PHP's temporary folder, named from
// a hash of the page file, the working folder, open_basedir and the user; one owned by anyone else,
// or open to others, is not used. Entries are written whole and then renamed into place; the store
// is kept within 256 MiB, the entries looked at longest ago going first. Where nothing can be stored
// the page walks on every request, as without the store, and says nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CachedListing
{
    std::string id;
    std::string folder; // the folder its walker lists, as the walker names it
    std::string html;   // its text, with "$ID$" replaced
};

// The PHP block for the very start of the page: the store's code, then the stored page's gzip form
// sent as it is when the visitor accepts gzip and nothing changed; otherwise the page goes on, sent
// compressed at level 1 (the stored form is compressed once at the default level). version marks
// the page's own text.
std::string PageCachePrologue(const std::string& version, const std::vector<CachedListing>& listings);
// The listing's text in the page: its stored walk when it is current, else the walker, whose output
// is stored.
std::string CachedListingText(const CachedListing& listing);
// The PHP block for the page's end, after its last byte: it stores what the request walked.
std::string PageCacheEpilogue();

// A hash of text as 16 hex digits (64-bit FNV-1a), to mark a page or a listing's text in the store.
std::string TextHash(std::string_view text);
