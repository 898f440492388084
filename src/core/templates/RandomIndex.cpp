/*
 * Wraps a Mersenne Twister in a closure that scales each draw to the requested range.
 */
#include "core/templates/RandomIndex.h"

#include <chrono>
#include <memory>
#include <random>

namespace album {

RandomIndex SeededRandom(unsigned seed)
{
    // Copies of the returned function share this engine, so they advance one common sequence.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int n) {
        if (n <= 1)
            return 0;
        std::uniform_int_distribution<int> pick(0, n - 1);
        return pick(*engine);
    };
}

RandomIndex ClockSeededRandom()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return SeededRandom(static_cast<unsigned>(ticks ^ (ticks >> 32)));
}

}  // namespace album
