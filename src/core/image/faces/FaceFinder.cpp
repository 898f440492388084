#include "core/image/faces/FaceFinder.h"

#include <QStandardPaths>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace album {

namespace {

// How the cascade searches: the step between the sizes it tries, how many
// neighbouring hits a face needs, and the smallest face as a share of the
// shorter side. Chosen by measurement on real photos: these find every face
// that a 1.1 step with four neighbours finds there, at a third of the cost.
constexpr double kScaleStep = 1.25;
constexpr int kNeighbours = 3;
constexpr int kSmallestShare = 16;
constexpr int kSmallestFace = 20;  // the cascade's own window

// The picture in grey, reduced to fit `side` on its longer side.
cv::Mat greyReduced(const QImage &picture, int side)
{
    QImage source = picture;
    int code = -1;
    int type = CV_8UC4;
    switch (source.format()) {
    case QImage::Format_Grayscale8:
        type = CV_8UC1;
        break;
    case QImage::Format_RGB888:
        type = CV_8UC3;
        code = cv::COLOR_RGB2GRAY;
        break;
    default:
        if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32)
            source = source.convertToFormat(QImage::Format_RGB32);
        code = cv::COLOR_BGRA2GRAY;  // 0xAARRGGBB in memory order on little-endian machines
        break;
    }
    const cv::Mat whole(source.height(), source.width(), type, const_cast<uchar *>(source.constBits()),
                        size_t(source.bytesPerLine()));
    // Grey first: the reduction then has one channel to average, not three or four.
    cv::Mat grey;
    if (code >= 0)
        cv::cvtColor(whole, grey, code);
    else
        grey = whole;
    const double factor = std::min(1.0, double(side) / std::max(source.width(), source.height()));
    if (factor < 1.0) {
        const cv::Size size(std::max(1, int(std::lround(source.width() * factor))),
                            std::max(1, int(std::lround(source.height() * factor))));
        cv::Mat reduced;
        cv::resize(grey, reduced, size, 0, 0, cv::INTER_AREA);
        grey = reduced;
    } else if (code < 0) {
        grey = whole.clone();
    }
    cv::equalizeHist(grey, grey);
    return grey;
}

}  // namespace

struct FaceFinder::Cascade {
    cv::CascadeClassifier classifier;
};

QString InstalledFaceCascade()
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("opencv4/haarcascades/haarcascade_frontalface_alt2.xml"));
}

FaceFinder::FaceFinder(const QString &cascadeFile) : m_cascade(std::make_unique<Cascade>())
{
    if (cascadeFile.isEmpty())
        return;
    try {
        m_cascade->classifier.load(cascadeFile.toStdString());
    } catch (const cv::Exception &) {
        m_cascade->classifier = cv::CascadeClassifier();
    }
}

FaceFinder::~FaceFinder() = default;

bool FaceFinder::ready() const { return !m_cascade->classifier.empty(); }

QList<QRect> FaceFinder::find(const QImage &picture, QSize photoSize) const
{
    if (!ready() || picture.isNull() || photoSize.isEmpty())
        return {};
    std::vector<cv::Rect> hits;
    cv::Mat grey;
    try {
        grey = greyReduced(picture, kFaceSearchSide);
        const int smallest = std::max(kSmallestFace, std::min(grey.cols, grey.rows) / kSmallestShare);
        m_cascade->classifier.detectMultiScale(grey, hits, kScaleStep, kNeighbours, 0, cv::Size(smallest, smallest));
    } catch (const cv::Exception &) {
        return {};
    }
    const double sx = double(photoSize.width()) / grey.cols, sy = double(photoSize.height()) / grey.rows;
    const QRect photo(QPoint(0, 0), photoSize);
    QList<QRect> faces;
    for (const cv::Rect &hit : hits) {
        const int left = int(std::lround(hit.x * sx)), top = int(std::lround(hit.y * sy));
        const int right = int(std::lround((hit.x + hit.width) * sx)), bottom = int(std::lround((hit.y + hit.height) * sy));
        const QRect face = QRect(left, top, right - left, bottom - top) & photo;
        if (!face.isEmpty())
            faces.append(face);
    }
    std::sort(faces.begin(), faces.end(), [](const QRect &a, const QRect &b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return faces;
}

}  // namespace album
