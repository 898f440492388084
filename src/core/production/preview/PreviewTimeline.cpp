/*
 * Lays the album out as spans that follow one another without gaps, and converts between pictures,
 * seconds and bar pixels. The constructor builds the spans once, in ascending order of first
 * picture; spanAt() depends on that order for its binary search, and its result is the index
 * markText() takes. The free functions hold no state and accept positions outside the album.
 */
#include "core/production/preview/PreviewTimeline.h"

#include "core/production/TemplatePlayList.h"
#include "core/project/Project.h"
#include "core/render/FrameClock.h"
#include "core/templates/AlbumInstances.h"
#include "core/templates/TemplateKinds.h"

#include <QFileInfo>

#include <algorithm>

namespace album {

PreviewTimeline::PreviewTimeline(const Project &project, long long openingFrames)
{
    long long next = 0;
    if (openingFrames > 0) {
        m_spans.append({PreviewSpan::Kind::OpeningVideo, 0, openingFrames, 0, {}, {}});
        next = openingFrames;
    }
    const Table &play = project.TemplatePlayTable;
    for (int r = 0; r < play.rowCount(); ++r) {
        const QStringList &row = play.row(r);
        // Text that is not a number reads as 0, so such a row is skipped along with empty and
        // negative ones. A span of no pictures would start at the same picture as the next one.
        const long long frames = row[RunCol::Frames].toLongLong();
        if (frames <= 0)
            continue;
        PreviewSpan span;
        span.firstFrame = next;
        span.frames = frames;
        // When the number is not in the template table, the span keeps number 0 and an empty type
        // but is still added, so the spans after it start at the right picture.
        const int templateRow = TemplateRowOfNumber(project.TemplateTable, row[RunCol::TemplateNumber]);
        if (templateRow >= 0) {
            const QStringList &templateCells = project.TemplateTable.row(templateRow);
            span.templateNumber = TemplateDisplayNumber(templateCells);
            span.templateType = templateCells[TemplateCol::Type];
        }
        // Photos belong to a run when both rows name the same instance folder; they are listed in
        // the photo table's order.
        for (const QStringList &photo : project.PhotoTable.rows()) {
            if (photo[PhotoCol::InstanceFolder] == row[RunCol::InstanceFolder])
                span.photos << QFileInfo(photo[PhotoCol::Location]).fileName();
        }
        m_spans.append(span);
        next += frames;
    }
    // Added even when the play list is empty, so a timeline built here has at least this span.
    m_spans.append({PreviewSpan::Kind::Closing, next, kClosingFrames, 0, {}, {}});
    m_total = next + kClosingFrames;
}

int PreviewTimeline::spanAt(long long frame) const
{
    if (frame < 0 || frame >= m_total)
        return -1;
    // Finds the first span starting after `frame`; the one before it plays the picture. With spans
    // starting at 0, 50 and 200, picture 120 finds index 2 and gives 1. The first span starts at
    // 0, so the result cannot fall below 0 here.
    const auto after = std::upper_bound(m_spans.cbegin(), m_spans.cend(), frame,
                                        [](long long f, const PreviewSpan &span) { return f < span.firstFrame; });
    return int(after - m_spans.cbegin()) - 1;
}

QString PreviewTimeline::markText(int index) const
{
    if (index < 0 || index >= m_spans.size())
        return {};
    const PreviewSpan &span = m_spans[index];
    switch (span.kind) {
    case PreviewSpan::Kind::OpeningVideo:
        return QStringLiteral("片头视频");
    case PreviewSpan::Kind::Closing:
        return QStringLiteral("片尾");
    case PreviewSpan::Kind::Template:
        break;
    }
    QString text = QStringLiteral("模板 ") + QString::number(span.templateNumber);
    if (!span.templateType.isEmpty())
        text += QStringLiteral(" · ") + span.templateType;
    if (!span.photos.isEmpty())
        text += QStringLiteral("\n相片：") + span.photos.join(QStringLiteral("、"));
    return text;
}

QString AlbumPreviewTimeText(long long frame)
{
    const long long seconds = std::max(0LL, frame) / kAlbumFramesPerSecond;
    const long long hours = seconds / 3600;
    // Minutes are padded only behind an hour: 65 seconds read 1:05, 3725 seconds read 1:02:05.
    const QString minutesSeconds =
        QStringLiteral("%1:%2").arg(hours > 0 ? QStringLiteral("%1").arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                              : QString::number(seconds / 60))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesSeconds : minutesSeconds;
}

long long SteppedFrame(long long frame, int seconds, long long totalFrames)
{
    if (totalFrames <= 0)
        return 0;
    // Widened before multiplying, so a large number of seconds does not overflow int.
    return std::clamp(frame + static_cast<long long>(seconds) * kAlbumFramesPerSecond, 0LL, totalFrames - 1);
}

long long FrameAtBarX(int x, int width, long long totalFrames)
{
    if (width <= 1 || totalFrames <= 1)
        return 0;
    // On a bar 101 wide with 201 pictures, x 50 gives (50 * 200 + 50) / 100 = 100. The guard above
    // keeps the divisor from being 0.
    const int clamped = std::clamp(x, 0, width - 1);
    // The bar's ends are the first and the last picture; rounded to the nearest.
    return (static_cast<long long>(clamped) * (totalFrames - 1) + (width - 1) / 2) / (width - 1);
}

int BarXOfFrame(long long frame, int width, long long totalFrames)
{
    if (width <= 1 || totalFrames <= 1)
        return 0;
    const long long clamped = std::clamp(frame, 0LL, totalFrames - 1);
    // Rounds the same way in the other direction, but is no exact inverse when pictures outnumber
    // pixels: on that bar picture 101 lands on x 51, which reads back as 102.
    return int((clamped * (width - 1) + (totalFrames - 1) / 2) / (totalFrames - 1));
}

}  // namespace album
