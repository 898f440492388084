/*
 * Draws a moving test picture and a steady tone and has the album encoder join them into one AVI.
 * The tone goes through a WAV file, while the pictures never touch the disk: the encoder asks for
 * each one through a callback and gets the image held in memory. A second callback replaces that
 * image with the next one as the encoder moves on. The list of picture names therefore only sets
 * the length of the video.
 */
#include "SampleOpening.h"

#include "core/production/EncodingJob.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <cstdio>

using namespace album;

namespace {

const QSize kSize(1280, 720);

QImage samplePicture(long long n)
{
    QImage picture(kSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kSize.width(), kSize.height());
    gradient.setColorAt(0, QColor::fromHsv(int(n * 3) % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv(int(n * 3 + 150) % 360, 220, 90));
    painter.fillRect(picture.rect(), gradient);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 0.52 make 6.24, nearly a full turn, so the discs spread over the whole
        // curve. They also make pictures differ when the background hue repeats after 120
        // pictures.
        const double a = n * 0.05 + i * 0.52;
        painter.drawEllipse(QPointF(640 + 420 * std::cos(a), 360 + 260 * std::sin(a * 1.3)), 40, 40);
    }
    painter.end();
    return picture;
}

// A 16-bit stereo WAV of a 660 Hz tone.
bool writeTone(const QString &path, int seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int rate = 44100;
    const qint32 samples = seconds * rate;
    QDataStream out(&file);
    // WAV numbers are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The 36 are the header bytes that follow this field. Each sample takes 4 bytes, two channels
    // of 16 bits, so 10 seconds give 441000 samples and 1764000 bytes of sound.
    out << qint32(36 + samples * 4);
    out.writeRawData("WAVEfmt ", 8);
    out << qint32(16) << qint16(1) << qint16(2) << qint32(rate) << qint32(rate * 4) << qint16(4) << qint16(16);
    out.writeRawData("data", 4);
    out << qint32(samples * 4);
    for (qint32 i = 0; i < samples; ++i) {
        const qint16 v = qint16(6000 * std::sin(2 * M_PI * 660.0 * i / rate));
        out << v << v;
    }
    return true;
}

}  // namespace

QString WriteSampleOpening(const QString &folder, int seconds)
{
    const QString tone = folder + QStringLiteral("/opening-tone.wav");
    const QString video = folder + QStringLiteral("/opening.avi");
    if (!writeTone(tone, seconds))
        return {};
    QImage current = samplePicture(0);
    EncodingJob::Callbacks callbacks;
    // Step k draws picture k + 1, which is why picture 0 is drawn before the job starts.
    callbacks.pictureStep = [&current](long long picture) { current = samplePicture(picture + 1); };
    callbacks.pictureMemory = [&current](const QString &, QImage *picture) {
        *picture = current;
        return true;
    };
    EncoderLog log;
    EncodingJob job(log, callbacks);
    EncodingSettings settings;
    settings.type = QStringLiteral("AVI");
    settings.frameSize = kSize;
    // The same path for both puts picture and sound into one file.
    settings.videoOut = settings.audioOut = video;
    QStringList pictures;
    // One entry per picture at 25 per second: 10 seconds make 250 entries. The name is never
    // opened here, as the memory callback ignores it.
    for (int i = 0; i < seconds * 25; ++i)
        pictures << QStringLiteral("opening-picture");
    if (job.run(pictures, {tone}, settings) != EncodingOutcome::Converted) {
        std::fprintf(stderr, "sample opening: %s\n", job.errorText().toLocal8Bit().constData());
        return {};
    }
    return video;
}
