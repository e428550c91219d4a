// The page's language, as the published page's <html lang> gives it to browsers and screen
// readers: a language tag in the shape IETF BCP 47 gives them ("en", "de-CH", "zh-Hant-TW",
// "sr-Latn-RS", "x-klingon").
#pragma once

#include <string_view>

// The language of a page that names none, also of documents written before pages had one.
inline constexpr std::string_view kDefaultPageLanguage = "en";

// True when the text has the shape of a language tag: subtags of ASCII letters and digits joined
// by "-", a primary language of 2, 3 or 5 to 8 letters (or "x-" and private subtags), then
// optional extended languages, a script, a region, variants, extensions and a private part, each
// in its order and size. Whether the subtags are registered is not checked.
bool IsLanguageTag(std::string_view tag);
