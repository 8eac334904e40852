/*
 * Finds the candidate closest to a mistyped word. It uses an edit distance that also counts a swap
 * of neighbours as one step. A candidate is accepted only when it lies within a limit set by the
 * word's length and no other candidate is equally close.
 */
#include "cli/nearest_name.h"

#include <algorithm>
#include <vector>

namespace tq::cli {
namespace {

// Steps from a to b: insertions, deletions, changes, and swaps of two neighbours.
std::size_t distance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // The swap case: "raed" to "read" costs 1 here, not the 2 that two changes would take.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

std::string_view withoutDashes(std::string_view name) {
    return name.substr(std::min(name.find_first_not_of('-'), name.size()));
}

}  // namespace

std::string nearestName(std::string_view given, std::span<const std::string> names) {
    const std::string_view word = withoutDashes(given);
    // Words of 0 or 1 letters allow no step, so only an exact match counts; "outptu" has 6
    // letters, so it may differ by 2.
    const std::size_t allowed = word.size() < 2 ? 0 : word.size() <= 5 ? 1 : 2;
    std::string best;
    std::size_t bestSteps = allowed + 1;
    bool tied = false;
    for (const std::string& name : names) {
        const std::size_t steps = distance(word, withoutDashes(name));
        if (steps < bestSteps) {
            best = name;
            bestSteps = steps;
            tied = false;
        } else if (steps == bestSteps && name != best) {
            tied = true;
        }
    }
    return bestSteps <= allowed && !tied ? best : std::string();
}

}  // namespace tq::cli
