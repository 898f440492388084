/*
 * Makes the test albums and measures their sound by composing ffmpeg command lines and running
 * them through runProgram. writeDvdInput feeds ffmpeg's generated test picture and a 440 Hz tone
 * into its DVD settings, and loudestSound reads a figure out of ffmpeg's log text. The order of
 * options matters: those before an -i belong to that input, those after the last one to the
 * output.
 */
#include "DvdInput.h"

#include "MediaProbe.h"

#include <QRegularExpression>

#include <limits>

namespace album::test {

QString writeDvdInput(const QString &path, const DvdInput &input)
{
    const QString rate = input.ntsc ? QStringLiteral("30000/1001") : QStringLiteral("25");
    const QString size = input.ntsc ? QStringLiteral("720x480") : QStringLiteral("720x576");
    QStringList arguments{"-v", "error", "-y"};
    if (input.withPictures)
        arguments << "-f" << "lavfi" << "-i" << QStringLiteral("testsrc=size=%1:rate=%2").arg(size, rate);
    if (input.withSound) {
        // Placed before the sound's -i, so only the sound is shifted.
        if (input.soundDelay > 0)
            arguments << "-itsoffset" << QString::number(input.soundDelay);
        arguments << "-f" << "lavfi" << "-i" << "sine=frequency=440:sample_rate=48000";
    }
    if (input.withPictures) {
        arguments << "-target" << (input.ntsc ? "ntsc-dvd" : "pal-dvd");
        // Comes after -target to override the AC-3 it selects.
        if (input.mp2)
            arguments << "-c:a" << "mp2" << "-b:a" << "224k";
    } else {
        arguments << "-c:a" << (input.mp2 ? "mp2" : "ac3") << "-f" << "dvd";
    }
    // Both generated sources are endless; this limit ends the run.
    arguments << "-t" << QString::number(input.seconds) << path;
    QString output;
    const int code = runProgram(QStringLiteral("ffmpeg"), arguments, &output);
    return code == 0 ? QString() : QStringLiteral("ffmpeg failed: ") + output;
}

double loudestSound(const QString &path, double from, double to)
{
    QString output;
    runProgram(QStringLiteral("ffmpeg"),
               {"-nostats", "-i", path, "-vn", "-af",
                QStringLiteral("atrim=%1:%2,volumedetect").arg(from).arg(to), "-f", "null", "-"},
               &output);
    static const QRegularExpression maxVolume(QStringLiteral("max_volume: (-?[0-9.]+) dB"));
    const QRegularExpressionMatch match = maxVolume.match(output);
    return match.hasMatch() ? match.captured(1).toDouble() : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace album::test
