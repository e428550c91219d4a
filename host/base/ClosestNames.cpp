/*
 * Ranks candidate names by how few edits turn the given name into them, and words the best ones as
 * a hint. DidYouMean takes the list from ClosestNames, which measures each candidate with
 * Distance, and hands it to JoinAlternatives for the wording.
 */
#include "ClosestNames.h"

#include <algorithm>
#include <numeric>

namespace
{
char Fold(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Edit distance with swaps of neighbouring characters (optimal string alignment), over three rows.
size_t Distance(std::string_view a, std::string_view b)
{
    std::vector<size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i)
    {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
        {
            const bool same = Fold(a[i - 1]) == Fold(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            // For "shwo" against "show", the last cell finds "wo" and "ow" crossed and takes
            // before[2] + 1 = 1, where replacements alone would cost 2.
            if (i > 1 && j > 1 && Fold(a[i - 1]) == Fold(b[j - 2]) && Fold(a[i - 2]) == Fold(b[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        // The rows rotate without copying; current receives the oldest row, whose stale values the
        // next round overwrites from index 0 on.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    // The last swap left the finished row in previous. With an empty a it is still the initial
    // row, giving b.size().
    return previous[b.size()];
}
} // namespace

std::vector<std::string> ClosestNames(std::string_view given, std::span<const std::string> candidates,
                                      size_t most)
{
    std::vector<std::pair<size_t, size_t>> near; // distance, candidate index
    for (size_t i = 0; i < candidates.size(); ++i)
    {
        // Integer division: a longer length of 5 allows 1 edit, 6 allows 2.
        const size_t limit = std::max<size_t>(1, std::max(given.size(), candidates[i].size()) / 3);
        if (size_t distance = Distance(given, candidates[i]); distance <= limit)
            near.emplace_back(distance, i);
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    // An empty near ends the loop before near[0] is read.
    for (size_t k = 0; k < near.size() && k < most && near[k].first == near[0].first; ++k)
        names.push_back(candidates[near[k].second]);
    return names;
}

std::string JoinAlternatives(std::span<const std::string> names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

std::string DidYouMean(std::string_view given, std::span<const std::string> candidates)
{
    std::vector<std::string> names = ClosestNames(given, candidates);
    return names.empty() ? std::string() : "; did you mean " + JoinAlternatives(names) + "?";
}
