#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace album {

struct ProjectSettings;

// What the "片头视频" window shows and changes: the opening video being
// chosen, checked when it is chosen, with its length, size and first
// picture. Nothing reaches the project until apply().
class OpeningVideoChoice {
public:
    // Starts with the project's opening video; `previewBox` is the size of
    // the first-picture preview.
    OpeningVideoChoice(const ProjectSettings &settings, QSize previewBox);

    // The file dialog's filters, written as "描述|*.a;*.b;": AVI first, then
    // the other video files FFmpeg reads.
    static QStringList fileFilters();

    // Reads `path`: true when it becomes the choice; false, with the message
    // naming the file and the cause, when it cannot be used (the earlier
    // choice stays).
    bool choose(const QString &path, QString *message);
    // "清除片头": no opening video.
    void clear();
    // Writes the choice into the project's settings.
    void apply(ProjectSettings &settings) const;

    bool isSet() const { return !m_path.isEmpty(); }
    const QString &path() const { return m_path; }
    // The file's name, or a note that none is chosen.
    QString nameText() const;
    // "时长：00:12" (minutes and seconds of its album frames).
    QString lengthText() const;
    // "尺寸：320 × 240".
    QString sizeText() const;
    // Album frames of the chosen video; 0 when none or unreadable.
    long long frames() const { return m_frames; }
    QSize size() const { return m_size; }
    // The first picture, fitted into the preview box on black; black without a video.
    const QImage &preview() const { return m_preview; }
    // Why the project's earlier choice cannot be read now; empty when it can.
    const QString &problem() const { return m_problem; }

private:
    void blankPreview();

    QSize m_previewBox;
    QString m_path;
    long long m_frames = 0;
    QSize m_size;
    QImage m_preview;
    QString m_problem;
};

// "mm:ss" of album frames at 25 per second; the minutes are not wrapped at an hour.
QString OpeningLengthClock(long long frames);

}  // namespace album
