#include "host/base/ClosestNames.h"

#include <gtest/gtest.h>

TEST(ClosestNamesTest, OffersOnlyTheNearestNamesWithinAThirdOfTheLength)
{
    const std::vector<std::string> names = {"folder",        "folder-o", "folder-open",
                                            "folder-open-o", "file",     "fire"};
    struct Case
    {
        std::string given;
        std::vector<std::string> offered;
    } cases[] = {
        {"folder-opne", {"folder-open"}}, // two neighbours swapped count as one edit
        {"Folder-Open", {"folder-open"}}, // case is ignored
        {"folder_o", {"folder-o"}},       // one replacement
        {"fide", {"file", "fire"}},       // ties in the candidates' order
        {"fodler-open-oo", {"folder-open-o"}},
        {"xyz", {}}, // nothing near
        {"nosuchicon", {}},
        {"f", {}}, // "fire" is three edits away, more than a third of four
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClosestNames(c.given, names), c.offered) << c.given;

    const std::vector<std::string> letters = {"a", "b", "c", "d"};
    EXPECT_EQ(ClosestNames("z", letters), (std::vector<std::string>{"a", "b", "c"})) << "at most three";
    EXPECT_EQ(DidYouMean("z", letters), "; did you mean a, b or c?");
    EXPECT_EQ(DidYouMean("xyz", names), "");
}
