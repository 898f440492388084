#pragma once

// Reads back what the encoder wrote, through the ffprobe and disc-authoring
// programs, as a person checking the output would.

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace album::test {

struct ProbedStream {
    QString codec;
    int width = 0;
    int height = 0;
    QString frameRate;      // "25/1"
    QString displayAspect;  // "16:9"
    int sampleRate = 0;
    long long frames = 0;   // counted by decoding
    double duration = 0;    // seconds, from the decoded packets
};

struct ProbedMedia {
    bool ok = false;
    QString format;
    double duration = 0;  // seconds, of the whole file
    QList<ProbedStream> video;
    QList<ProbedStream> audio;
};

ProbedMedia probeMedia(const QString &path);

// Runs a program; returns its exit code and fills the merged output.
int runProgram(const QString &program, const QStringList &arguments, QString *output,
               const QString &workingFolder = QString());

// Writes a WAV file of `seconds` of a stereo tone.
void writeToneWav(const QString &path, double seconds, int sampleRate = 44100);

}  // namespace album::test
