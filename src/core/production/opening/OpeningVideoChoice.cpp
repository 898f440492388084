/*
 * Holds the chosen opening video with its length, size and first picture, and words them for
 * display. The constructor loads the choice from the project settings, choose() and clear() change
 * it in memory, and apply() writes the path back. A VideoClipError is turned into message text
 * here.
 */
#include "core/production/opening/OpeningVideoChoice.h"

#include "core/production/opening/VideoClip.h"
#include "core/project/ProjectSettings.h"

#include <QFileInfo>

namespace album {

// 25 frames make a second and the remainder is cut off: 1874 frames give 74 s, shown as 01:14.
// Hours are not split off, so 90000 frames read 60:00.
QString OpeningLengthClock(long long frames)
{
    const long long seconds = std::max<long long>(frames, 0) / 25;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

OpeningVideoChoice::OpeningVideoChoice(const ProjectSettings &settings, QSize previewBox) : m_previewBox(previewBox)
{
    blankPreview();
    if (settings.OpeningVideoPath.isEmpty())
        return;
    // Kept even if the clip cannot be opened, so apply() writes the same path back while m_problem
    // holds the reason.
    m_path = settings.OpeningVideoPath;
    try {
        VideoClip clip(m_path);
        m_frames = clip.frameCount();
        m_size = clip.size();
        m_preview = clip.frame(0, m_previewBox);
    } catch (const VideoClipError &e) {
        m_problem = e.text();
    }
}

QStringList OpeningVideoChoice::fileFilters()
{
    return {QStringLiteral("添加片头视频文件(AVI)|*.avi;"),
            QStringLiteral("其它视频文件(MP4 MOV MPG MKV WMV)|*.mp4;*.mov;*.mpg;*.mkv;*.wmv;")};
}

void OpeningVideoChoice::blankPreview()
{
    m_preview = QImage(m_previewBox, QImage::Format_RGB32);
    m_preview.fill(Qt::black);
}

bool OpeningVideoChoice::choose(const QString &path, QString *message)
{
    try {
        VideoClip clip(path);
        const long long frames = clip.frameCount();
        const QSize size = clip.size();
        // The clip is queried in full before the members change, so a VideoClipError leaves the
        // former choice as it was.
        m_preview = clip.frame(0, m_previewBox);
        m_path = path;
        m_frames = frames;
        m_size = size;
        m_problem.clear();
        return true;
    } catch (const VideoClipError &e) {
        if (message)
            *message = e.text();
        return false;
    }
}

void OpeningVideoChoice::clear()
{
    m_path.clear();
    m_frames = 0;
    m_size = QSize();
    m_problem.clear();
    blankPreview();
}

// After clear() this stores an empty path, which the constructor reads as no opening video.
void OpeningVideoChoice::apply(ProjectSettings &settings) const { settings.OpeningVideoPath = m_path; }

QString OpeningVideoChoice::nameText() const
{
    return isSet() ? QFileInfo(m_path).fileName() : QStringLiteral("（没有片头视频）");
}

QString OpeningVideoChoice::lengthText() const
{
    return QStringLiteral("时长：") + (m_frames > 0 ? OpeningLengthClock(m_frames) : QStringLiteral("--:--"));
}

QString OpeningVideoChoice::sizeText() const
{
    return QStringLiteral("尺寸：")
           + (m_size.isValid() && !m_size.isEmpty()
                  ? QStringLiteral("%1 × %2").arg(m_size.width()).arg(m_size.height())
                  : QStringLiteral("--"));
}

}  // namespace album
