#include "core/image/AreaResample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace album {

namespace {

constexpr int kWeightBits = 12;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kCarryBits = 8;  // fraction bits kept between the two passes

// For every output position along one direction: which source positions it
// takes and with what fixed-point weights (summing to kWeightOne).
struct AxisTaps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> offset;  // into weights
    std::vector<std::uint16_t> weights;
};

void addTaps(AxisTaps &taps, int first, const std::vector<double> &raw)
{
    // Fixed-point weights that sum to exactly one, the rounding remainder
    // going to the heaviest tap.
    double total = 0;
    for (double w : raw)
        total += w;
    std::vector<int> fixed(raw.size());
    int sum = 0;
    std::size_t heaviest = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        fixed[i] = int(std::lround(raw[i] / total * kWeightOne));
        sum += fixed[i];
        if (raw[i] > raw[heaviest])
            heaviest = i;
    }
    fixed[heaviest] += kWeightOne - sum;
    taps.first.push_back(first);
    taps.count.push_back(int(raw.size()));
    taps.offset.push_back(int(taps.weights.size()));
    for (int w : fixed)
        taps.weights.push_back(std::uint16_t(w));
}

AxisTaps makeTaps(int sourceLength, int outputLength)
{
    AxisTaps taps;
    const double scale = double(sourceLength) / outputLength;
    std::vector<double> raw;
    for (int i = 0; i < outputLength; ++i) {
        raw.clear();
        if (sourceLength > outputLength) {
            // Area average over [start, end) in source pixels.
            const double start = i * scale, end = (i + 1) * scale;
            const int first = int(std::floor(start));
            const int last = std::min(sourceLength, int(std::ceil(end)));
            for (int j = first; j < last; ++j)
                raw.push_back(std::min(end, j + 1.0) - std::max(start, double(j)));
            addTaps(taps, first, raw);
        } else {
            // Linear interpolation between the two nearest pixel centres.
            const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(sourceLength - 1));
            const int left = int(std::floor(centre));
            const double fraction = centre - left;
            if (left + 1 < sourceLength && fraction > 0) {
                raw = {1.0 - fraction, fraction};
            } else {
                raw = {1.0};
            }
            addTaps(taps, left, raw);
        }
    }
    return taps;
}

// One row through the horizontal taps, three channels per pixel.
template <typename In, typename Out, int Shift>
void resampleRow(const In *in, Out *out, const AxisTaps &taps, int outputLength)
{
    constexpr std::uint32_t half = 1u << (Shift - 1);
    for (int x = 0; x < outputLength; ++x, out += 3) {
        const In *p = in + std::size_t(taps.first[x]) * 3;
        const std::uint16_t *w = taps.weights.data() + taps.offset[x];
        std::uint32_t r = 0, g = 0, b = 0;
        for (int t = 0; t < taps.count[x]; ++t, p += 3) {
            r += std::uint32_t(p[0]) * w[t];
            g += std::uint32_t(p[1]) * w[t];
            b += std::uint32_t(p[2]) * w[t];
        }
        out[0] = Out(std::min<std::uint32_t>(std::numeric_limits<Out>::max(), (r + half) >> Shift));
        out[1] = Out(std::min<std::uint32_t>(std::numeric_limits<Out>::max(), (g + half) >> Shift));
        out[2] = Out(std::min<std::uint32_t>(std::numeric_limits<Out>::max(), (b + half) >> Shift));
    }
}

// One output row from the vertical taps over whole rows of `length` samples.
template <typename In, typename Out, int Shift, typename RowOf>
void resampleColumns(const RowOf &rowOf, Out *out, const AxisTaps &taps, int position, std::size_t length,
                     std::vector<std::uint32_t> &sums)
{
    constexpr std::uint32_t half = 1u << (Shift - 1);
    std::fill(sums.begin(), sums.begin() + std::ptrdiff_t(length), 0u);
    const std::uint16_t *w = taps.weights.data() + taps.offset[position];
    for (int t = 0; t < taps.count[position]; ++t) {
        const In *in = rowOf(taps.first[position] + t);
        const std::uint32_t weight = w[t];
        for (std::size_t i = 0; i < length; ++i)
            sums[i] += in[i] * weight;
    }
    for (std::size_t i = 0; i < length; ++i)
        out[i] = Out(std::min<std::uint32_t>(std::numeric_limits<Out>::max(), (sums[i] + half) >> Shift));
}

}  // namespace

QImage ResamplePicture(const QImage &picture, int width, int height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("resample size must be positive");
    const QImage source = picture.convertToFormat(QImage::Format_RGB888);
    if (source.isNull())
        return QImage();
    if (source.width() == width && source.height() == height)
        return source;
    QImage result(width, height, QImage::Format_RGB888);
    if (result.isNull())
        return result;

    const int sw = source.width(), sh = source.height();
    const AxisTaps across = makeTaps(sw, width);
    const AxisTaps down = makeTaps(sh, height);
    // The first pass keeps kCarryBits more than 8 bits per sample; the second
    // drops them with the weights' own bits.
    constexpr int firstShift = kWeightBits - kCarryBits;
    constexpr int secondShift = kWeightBits + kCarryBits;
    using Carry = std::uint16_t;

    // The column pass runs first when it removes rows, so the costlier row
    // pass sees as few rows as possible.
    if (height <= sh) {
        // Each output row needs only its own column sums: one row of carry.
        const std::size_t length = std::size_t(sw) * 3;
        std::vector<Carry> row(length);
        std::vector<std::uint32_t> sums(length);
        const auto sourceRow = [&source](int y) { return source.constScanLine(y); };
        for (int y = 0; y < height; ++y) {
            resampleColumns<uchar, Carry, firstShift>(sourceRow, row.data(), down, y, length, sums);
            resampleRow<Carry, uchar, secondShift>(row.data(), result.scanLine(y), across, width);
        }
    } else {
        const std::size_t length = std::size_t(width) * 3;
        std::vector<Carry> rows(std::size_t(sh) * length);
        std::vector<std::uint32_t> sums(length);
        for (int y = 0; y < sh; ++y)
            resampleRow<uchar, Carry, firstShift>(source.constScanLine(y), rows.data() + std::size_t(y) * length,
                                                  across, width);
        const auto carriedRow = [&rows, length](int y) { return rows.data() + std::size_t(y) * length; };
        for (int y = 0; y < height; ++y)
            resampleColumns<Carry, uchar, secondShift>(carriedRow, result.scanLine(y), down, y, length, sums);
    }
    return result;
}

}  // namespace album
