#pragma once

#include "TslModel/estimate/RollPacker.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The search the roll packers make over the sequences in which they take
// the drops, from the best of their first sequences: it swaps two drops of
// the current sequence, or moves the one that reaches farthest to an
// earlier place, where it may find room beside another. A sequence no worse
// than the current one is taken, so the search also walks across packings
// of equal length, and early on one up to 2 % longer too, so that it leaves
// a local best; that slack falls to nothing as the steps run out. Whole
// numbers and a generator of a fixed seed (splitmix64), so that every
// machine takes the same sequences. It ends when the steps reach the
// budget, when the best reaches the lower bound, or after `stall` tries
// without a shorter packing.
//
// pack(sequence, farthest) packs a sequence and answers its score, setting
// farthest to the drop that reaches farthest; steps() answers the steps the
// packer has spent so far.
template <typename Pack, typename Steps>
std::vector<int> ImproveSequence(std::vector<int> best, CPackScore bestScore, int64_t budget, int64_t lowerBound,
    int stall, uint64_t seed, Pack pack, Steps steps)
{
    const std::size_t count = best.size();
    if (count < 2 || budget <= 0)
        return best;
    uint64_t state = seed;
    auto below = [&state](std::size_t n) {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<std::size_t>(z % n);
    };
    std::vector<int> current = best;
    int currentFarthest = 0;
    CPackScore currentScore = pack(current, currentFarthest);
    std::vector<int> trial;
    int sinceBest = 0;
    while (steps() < budget && bestScore.used > lowerBound && sinceBest < stall) {
        ++sinceBest;
        trial = current;
        if (below(2) == 0) {
            const std::size_t i = below(count);
            std::size_t j = below(count - 1);
            if (j >= i)
                ++j;
            std::swap(trial[i], trial[j]);
        } else {
            const auto at = std::find(trial.begin(), trial.end(), currentFarthest);
            const std::size_t from = static_cast<std::size_t>(at - trial.begin());
            if (from == 0)
                continue;
            const std::size_t to = below(from);
            trial.erase(at);
            trial.insert(trial.begin() + static_cast<std::ptrdiff_t>(to), currentFarthest);
        }
        int farthest = 0;
        const CPackScore score = pack(trial, farthest);
        const int64_t left = budget - std::min(steps(), budget);
        const int64_t slack = bestScore.used / 50 * left / budget;
        if (score.used < currentScore.used + slack || score <= currentScore) {
            current.swap(trial);
            currentScore = score;
            currentFarthest = farthest;
            if (score < bestScore) {
                best = current;
                bestScore = score;
                sinceBest = 0;
            }
        }
    }
    return best;
}
