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
    QString profile;        // "High", "Main", "LC"
    QString pixelFormat;    // "yuv420p"
    QString sampleAspect;   // "1:1"
    QString codecTag;       // "hvc1", "avc1", "mp4a"
    QString colorPrimaries; // "bt709"; empty when untagged
    QString colorTransfer;
    QString colorSpace;
    int channels = 0;
    long long bitRate = 0;  // bit/s
};

struct ProbedMedia {
    bool ok = false;
    QString format;
    double duration = 0;  // seconds, of the whole file
    QString title;        // the title metadata
    QList<ProbedStream> video;
    QList<ProbedStream> audio;
};

ProbedMedia probeMedia(const QString &path);

// The types of the top-level boxes of an MP4 or MOV file, in file order
// ("ftyp", "moov", "mdat", ...); empty when the file cannot be read.
QStringList topLevelBoxes(const QString &path);

// Runs a program; returns its exit code and fills the merged output.
int runProgram(const QString &program, const QStringList &arguments, QString *output,
               const QString &workingFolder = QString());

// Writes a WAV file of `seconds` of a stereo tone.
void writeToneWav(const QString &path, double seconds, int sampleRate = 44100);

}  // namespace album::test
