/*
 * Answers both questions about a language tag by cutting it at its hyphens and looking the
 * lowercased pieces up in constant tables. Direction depends on the script subtag if there is one
 * and otherwise on the primary language, while the words depend on the primary language alone. A
 * tag the tables lack reads left to right and gets English words.
 */
#include "PageLanguage.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
// Changes A to Z only, whatever the locale; other bytes pass unchanged.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& ch : lower)
        ch = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    return lower;
}

std::string_view PrimaryLanguage(std::string_view tag)
{
    return tag.substr(0, tag.find('-'));
}

// The subtag of four letters right after the primary language and any extended languages.
std::string_view Script(std::string_view tag)
{
    // In "zh-cmn-Hans-CN" the three letters of "cmn" are stepped over and "Hans" is returned;
    // "ar-EG", "es-419" and "de-1996" stop at their second subtag with an empty result. At the
    // last subtag end is npos: substr clamps the length, and the loop then ends.
    for (size_t start = tag.find('-'); start != std::string_view::npos;)
    {
        size_t end = tag.find('-', start + 1);
        std::string_view subtag = tag.substr(start + 1, end - start - 1);
        if (subtag.size() == 4 &&
            std::all_of(subtag.begin(), subtag.end(),
                        [](char ch) { return (ch | 0x20) >= 'a' && (ch | 0x20) <= 'z'; }))
            return subtag;
        if (subtag.size() != 3 || subtag.find_first_of("0123456789") != std::string_view::npos)
            return {};
        start = end;
    }
    return {};
}

// Entries are lowercase because Holds compares exactly; their order is free. Keep the array sizes
// equal to the number of entries: a spare element would be an empty text, which in the language
// list would match an empty tag.
constexpr std::array<std::string_view, 9> kRightToLeftScripts = {"adlm", "arab", "hebr", "mand", "nkoo",
                                                                 "rohg", "samr", "syrc", "thaa"};
// Languages whose usual script runs right to left, with the older codes iw (he) and ji (yi).
constexpr std::array<std::string_view, 17> kRightToLeftLanguages = {"ar", "arc", "ckb", "dv", "fa",  "he",
                                                                    "iw", "ji",  "khw", "ks", "nqo", "ps",
                                                                    "sd", "syr", "ug",  "ur", "yi"};

template <size_t N> bool Holds(const std::array<std::string_view, N>& list, std::string_view word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

struct LanguageWords
{
    std::string_view language;
    PageWords words;
};

constexpr PageWords kEnglish = {"%s, folder", "%s, empty folder"};

// By primary language subtag.
constexpr LanguageWords kWords[] = {
    {"ar", {"%s، مجلد", "%s، مجلد فارغ"}},
    {"cs", {"%s, složka", "%s, prázdná složka"}},
    {"da", {"%s, mappe", "%s, tom mappe"}},
    {"de", {"%s, Ordner", "%s, leerer Ordner"}},
    {"en", kEnglish},
    {"es", {"%s, carpeta", "%s, carpeta vacía"}},
    {"fa", {"%s، پوشه", "%s، پوشهٔ خالی"}},
    {"fi", {"%s, kansio", "%s, tyhjä kansio"}},
    {"fr", {"%s, dossier", "%s, dossier vide"}},
    {"he", {"%s, תיקייה", "%s, תיקייה ריקה"}},
    {"it", {"%s, cartella", "%s, cartella vuota"}},
    {"ja", {"%s、フォルダー", "%s、空のフォルダー"}},
    {"ko", {"%s, 폴더", "%s, 빈 폴더"}},
    {"nb", {"%s, mappe", "%s, tom mappe"}},
    {"nl", {"%s, map", "%s, lege map"}},
    {"pl", {"%s, folder", "%s, pusty folder"}},
    {"pt", {"%s, pasta", "%s, pasta vazia"}},
    {"ru", {"%s, папка", "%s, пустая папка"}},
    {"sv", {"%s, mapp", "%s, tom mapp"}},
    {"tr", {"%s, klasör", "%s, boş klasör"}},
    {"uk", {"%s, тека", "%s, порожня тека"}},
    {"zh", {"%s，文件夹", "%s，空文件夹"}},
};
} // namespace

bool IsRightToLeft(std::string_view tag)
{
    // A script that is present settles the matter even against the language: "ar-Latn" is left to
    // right although "ar" is in the language list.
    if (std::string_view script = Script(tag); !script.empty())
        return Holds(kRightToLeftScripts, Lower(script));
    return Holds(kRightToLeftLanguages, Lower(PrimaryLanguage(tag)));
}

// The reference points into constant tables, so it stays valid for the whole run.
const PageWords& WordsFor(std::string_view tag)
{
    const std::string language = Lower(PrimaryLanguage(tag));
    for (const LanguageWords& entry : kWords)
        if (entry.language == language)
            return entry.words;
    return kEnglish;
}
