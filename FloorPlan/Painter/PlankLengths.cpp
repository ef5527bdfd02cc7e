#include "FloorPlan/Painter/PlankLengths.h"

#include <random>

CPlankLengths::CPlankLengths(unsigned int seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> draw(0, 32767);
    for (double& factor : m_factors) {
        // Whole thousandths of a plank width times two, from 3.0 up to 6.0.
        factor = ((draw(generator) * (6 - 3) * 500) / 32768 + 3 * 500) * 0.002;
    }
}

unsigned int PlankSeedOf(const std::string& name)
{
    // FNV-1a: the same on every run and every platform.
    unsigned int hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}
