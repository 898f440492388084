/*
 * Scales a picture to a given size in RGB, averaging source pixels along an axis that shrinks and
 * interpolating linearly along one that does not. For each axis, makeTaps first works out which
 * source positions feed each output position and with what integer weights. ResamplePicture then
 * applies them in two passes: across each source row into a 16-bit buffer, then down the columns
 * into the result. The axes are independent, so one may shrink while the other grows.
 */
#include "photos/image/AreaResample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace album {

namespace {

constexpr int kWeightBits = 12;
constexpr int kWeightOne = 1 << kWeightBits;
// With weights summing to 4096, a row sum reaches at most 255 × 4096 = 1044480; without its low 4
// bits that is 65280, which fits the 16-bit row buffer.
constexpr int kCarryBits = 4;  // bits dropped between the passes so the sums fit 32 bits

// For every output position along one direction: which source positions it
// takes and with what fixed-point weights (summing to kWeightOne).
struct AxisTaps {
    std::vector<int> first;
    std::vector<int> count;
    // Tap t of output i reads source position first[i] + t with weights[offset[i] + t]. The offset
    // is stored because the number of taps varies.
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
    // Three equal taps round to 1365 each, 4095 in all, so the first becomes 1366. With an exact
    // sum, a flat area of value v leaves pass 1 as v × 256 and pass 2 as v again.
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
            // Going from 5 pixels to 2, output 0 covers [0, 2.5) and takes pixels 0 to 2 with raw
            // weights 1, 1 and 0.5. The min keeps a rounding error in `end` from adding a tap past
            // the last pixel.
            const int last = std::min(sourceLength, int(std::ceil(end)));
            for (int j = first; j < last; ++j)
                raw.push_back(std::min(end, j + 1.0) - std::max(start, double(j)));
            addTaps(taps, first, raw);
        } else {
            // Linear interpolation between the two nearest pixel centres.
            const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(sourceLength - 1));
            const int left = int(std::floor(centre));
            const double fraction = centre - left;
            // Going from 2 pixels to 4, output 1 has its centre at 0.25 and mixes 0.75 and 0.25.
            // Output 3 is clamped to the last pixel and needs one tap, as does every position of
            // an axis whose length stays the same.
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

}  // namespace

QImage ResamplePicture(const QImage &picture, int width, int height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("resample size must be positive");
    // The conversion drops any alpha channel and gives the three bytes per pixel that the indexing
    // below relies on.
    const QImage source = picture.convertToFormat(QImage::Format_RGB888);
    if (source.isNull())
        return QImage();
    if (source.width() == width && source.height() == height)
        return source;

    const int sw = source.width(), sh = source.height();
    const AxisTaps across = makeTaps(sw, width);
    const AxisTaps down = makeTaps(sh, height);

    // Pass 1: every source row to the output width, kept with 8 fraction bits.
    std::vector<std::uint16_t> rows(std::size_t(sh) * width * 3);
    for (int y = 0; y < sh; ++y) {
        // Each row is fetched by constScanLine because QImage pads its rows to a multiple of 4
        // bytes.
        const uchar *in = source.constScanLine(y);
        std::uint16_t *out = rows.data() + std::size_t(y) * width * 3;
        for (int x = 0; x < width; ++x, out += 3) {
            const uchar *p = in + std::size_t(across.first[x]) * 3;
            const std::uint16_t *w = across.weights.data() + across.offset[x];
            std::uint32_t r = 0, g = 0, b = 0;
            for (int t = 0; t < across.count[x]; ++t, p += 3) {
                r += std::uint32_t(p[0]) * w[t];
                g += std::uint32_t(p[1]) * w[t];
                b += std::uint32_t(p[2]) * w[t];
            }
            constexpr std::uint32_t half = 1u << (kCarryBits - 1);
            out[0] = std::uint16_t((r + half) >> kCarryBits);
            out[1] = std::uint16_t((g + half) >> kCarryBits);
            out[2] = std::uint16_t((b + half) >> kCarryBits);
        }
    }

    // Pass 2: down the columns to the output height.
    QImage result(width, height, QImage::Format_RGB888);
    if (result.isNull())
        return result;
    const std::size_t rowLength = std::size_t(width) * 3;
    std::vector<std::uint32_t> sums(rowLength);
    // Both weightings add 12 bits and pass 1 dropped 4, so 20 remain to be shifted out; `half`
    // makes the shift round to nearest.
    constexpr int shift = 2 * kWeightBits - kCarryBits;
    constexpr std::uint32_t half = 1u << (shift - 1);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        const std::uint16_t *w = down.weights.data() + down.offset[y];
        for (int t = 0; t < down.count[y]; ++t) {
            const std::uint16_t *in = rows.data() + std::size_t(down.first[y] + t) * rowLength;
            const std::uint32_t weight = w[t];
            // Adding whole buffer rows reads memory in sequence instead of jumping a row ahead for
            // each tap.
            for (std::size_t i = 0; i < rowLength; ++i)
                sums[i] += in[i] * weight;
        }
        uchar *out = result.scanLine(y);
        for (std::size_t i = 0; i < rowLength; ++i)
            out[i] = uchar(std::min<std::uint32_t>(255, (sums[i] + half) >> shift));
    }
    return result;
}

}  // namespace album
