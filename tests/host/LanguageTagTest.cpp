/*
 * Feeds well-formed and malformed language tags to IsLanguageTag and names the tag in any failure.
 */
#include "host/document/LanguageTag.h"

#include <gtest/gtest.h>

TEST(LanguageTagTest, TagsOfTheRightShapeAreTakenAndOthersRefused)
{
    for (const char* tag : {"en", "EN", "de-CH", "gsw", "zh-Hant-TW", "sr-Latn-RS", "es-419", "zh-yue-HK",
                            "de-CH-1996", "sl-rozaj-biske", "en-US-u-ca-gregory", "en-a-bbb-x-a-ccc",
                            "x-klingon", "en-x-private1", "abcdefgh"})
        EXPECT_TRUE(IsLanguageTag(tag)) << tag;
    // Near misses of the tags above: "engl" has four letters where two, three and eight pass, and
    // "en-u-x" has nothing between the "u" and the "x". Single characters are refused after "a" in
    // "en-a-b-c", yet pass after "x" in "en-x-a-ccc" style endings.
    for (const char* tag : {"",
                            "e",
                            "engl",
                            "en_US",
                            "en-",
                            "-en",
                            "en--US",
                            "en US",
                            "en-US-",
                            "123",
                            "en-abcdefghi",
                            "x",
                            "en-x",
                            "en-u",
                            "en-u-x",
                            "en-a-b-c",
                            "de\"><script>",
                            "en-US-a",
                            "fr-\xC3\xA9t\xC3\xA9",
                            "en-CH-DE"})
        EXPECT_FALSE(IsLanguageTag(tag)) << tag;
}
