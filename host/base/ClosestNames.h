// Suggestions for a mistyped name: the valid names nearest to it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The candidates nearest to `given`, in the candidates' order, at most `most` of them: those at the
// smallest distance found. The distance is the count of single-character insertions, deletions,
// replacements and swaps of neighbours, ignoring ASCII case; a candidate counts only when it is at
// most a third of the longer name's length (at least 1), so wholly different names are never offered.
std::vector<std::string> ClosestNames(std::string_view given, std::span<const std::string> candidates,
                                      size_t most = 3);

// "a", "a or b", "a, b or c".
std::string JoinAlternatives(std::span<const std::string> names);

// "; did you mean a or b?" for the nearest candidates, or "" when none is near.
std::string DidYouMean(std::string_view given, std::span<const std::string> candidates);
