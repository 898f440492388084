#pragma once

#include <functional>

namespace album {

// Draws an index uniformly from 0 .. n-1 (n > 0). The matching takes one of
// these so tests can script the draws.
using RandomIndex = std::function<int(int n)>;

// A generator seeded once from the clock; every call draws from the same
// sequence.
RandomIndex ClockSeededRandom();

// A generator with a fixed seed, for reproducible runs.
RandomIndex SeededRandom(unsigned seed);

}  // namespace album
