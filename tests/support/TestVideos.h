#pragma once

// Short videos made with the ffmpeg program for the opening-video tests, and
// the sound of a written album read back as samples.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace album::test {

struct TestVideo {
    QSize size{320, 240};
    int rate = 25;            // pictures per second
    double seconds = 2;
    QStringList colours;      // each colour for an equal part of the time; empty: the moving test pattern
    QString videoCodec = QStringLiteral("mpeg4");
    QString audioCodec = QStringLiteral("libmp3lame");  // empty: no sound
    int toneHz = 1000;
    double soundSeconds = 0;  // 0: as long as the pictures
    QString sampleAspect;     // "2/1" stores the pictures with that pixel aspect
};

// Writes `video` to `path` (the container follows the extension). False, with
// ffmpeg's output in `log`, when ffmpeg fails.
bool writeTestVideo(const QString &path, const TestVideo &video, QString *log = nullptr);

// The first sound stream of `path` as mono 16-bit samples at `rate`; empty
// when it has none.
QVector<qint16> decodeMonoSound(const QString &path, int rate);

// Tone frequency of samples[from, to) by counting zero crossings.
double toneFrequency(const QVector<qint16> &samples, int rate, int from, int to);
// Root mean square level of samples[from, to).
double soundLevel(const QVector<qint16> &samples, int from, int to);

}  // namespace album::test
