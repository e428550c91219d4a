// What the page's language decides beyond <html lang>: the writing direction, and the words the
// host adds to the page (the listings' own texts are the module's).
#pragma once

#include <string_view>

// True for a language written from right to left: by its script subtag when the tag has one
// ("az-Arab", "ku-Latn"), else by its primary language (ar, he, fa, ur and the like).
bool IsRightToLeft(std::string_view tag);

// The host's words in one language; "%s" stands for the folder's name.
struct PageWords
{
    std::string_view folder;      // the name of a folder button, "%s, folder"
    std::string_view emptyFolder; // the same for a folder that holds nothing shown
};

// The words of the tag's primary language, English for a language the table lacks.
const PageWords& WordsFor(std::string_view tag);
