// What publish writes into a site folder: the page and the files it needs beside it (icon fonts and
// other resources). It replaces only files it wrote itself; a file of the same name that anyone
// else put there, a link or a folder stops publish before anything is written, with what is there
// and how to go on.
#pragma once

#include <string>
#include <vector>

// Throws HostError unless folder/name is missing or a page publish wrote: the site's own page,
// the page document at documentPath itself, a link or anything else a user put there is never
// replaced.
void RequireOwnPageOrNone(const std::string& folder, const std::string& name,
                          const std::string& documentPath);

// A file the page needs beside it: its name in the site folder and its bytes.
struct ResourceCopy
{
    std::string name;
    std::string bytes;
};

// The name of the list publish keeps in a site folder of the resource copies it wrote there.
inline constexpr const char* kOwnFilesListName = ".published-by-brindle";

// How the copies go into folder: those not there byte for byte yet, and the new text of the list
// of publish's own files when it changes.
struct ResourceWrites
{
    std::vector<const ResourceCopy*> copies;
    std::string ownFilesList; // empty: the list stays as it is
};

// Checks what lies at each copy's name in folder and plans the writes. A name may be missing, hold
// the same bytes already, or hold a file publish wrote there (its list names the file with the
// hash of what it holds now); anything else throws HostError, and nothing may be written then.
ResourceWrites PlanResourceWrites(const std::string& folder, const std::vector<ResourceCopy>& copies);
