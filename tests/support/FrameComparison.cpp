/*
 * Scores how far two pictures lie apart as one number, and passes movie frames to the production
 * code that puts them over black.
 */
#include "FrameComparison.h"

#include "core/render/MovieFrameOverBlack.h"

#include <cstdlib>

namespace album::test {

double meanDifference(const QImage &a, const QImage &b)
{
    // Both sides become RGB32, so differing storage formats don't matter and alpha stays out of
    // the sum.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

QImage overBlack(const QImage &movieFrame) { return movieFrameOverBlack(movieFrame); }

}  // namespace album::test
