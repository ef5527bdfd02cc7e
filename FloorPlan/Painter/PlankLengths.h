#pragma once

#include <array>
#include <string>

// The length factors of a random plank pattern: 100 factors from 3.0 to 6.0
// plank widths in steps of 0.002, drawn from a private generator seeded
// with the seed, so that the same seed always gives the same planks and no
// other user of random numbers disturbs them.
class CPlankLengths {
public:
    static constexpr int kCount = 100;

    explicit CPlankLengths(unsigned int seed);

    double At(int index) const { return m_factors[static_cast<std::size_t>(index)]; }

private:
    std::array<double, kCount> m_factors {};
};

// A seed that stays the same for a room through every repaint and print:
// from its name.
unsigned int PlankSeedOf(const std::string& name);
