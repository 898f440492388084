/*
 * Finds the median by sorting a copy, so the caller's order survives.
 */
#include "BenchFigures.h"

#include <algorithm>

namespace album::bench {

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace album::bench
