#pragma once

#include <vector>

namespace album::bench {

// The middle value of `values` (the upper one of an even count); 0 for none.
double Median(std::vector<double> values);

}  // namespace album::bench
