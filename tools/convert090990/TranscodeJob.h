#pragma once

#include <QSize>
#include <QString>

#include <functional>

namespace album::convert {

// One conversion: the input file, the output file (its extension chooses the
// format) and the picture size of the output.
struct TranscodeRequest {
    QString input;
    QString output;
    QSize size;
};

// Converts a finished album into another format, reporting how far it got
// and taking stop requests between frames. A conversion that fails or stops
// leaves no output file behind; an existing output file is replaced only by
// a finished one.
class TranscodeJob {
public:
    // Called with 0..100 whenever the percentage done changes.
    void setProgress(std::function<void(int percent)> progress) { m_progress = std::move(progress); }
    // Asked between frames; true stops the conversion.
    void setStopCheck(std::function<bool()> stop) { m_stop = std::move(stop); }

    // False with one message naming the file and the cause.
    bool run(const TranscodeRequest &request, QString *error);

    // Pictures written by the last run.
    long long framesWritten() const { return m_frames; }

private:
    void report(double seconds, double duration);

    std::function<void(int)> m_progress;
    std::function<bool()> m_stop;
    int m_lastPercent = -1;
    long long m_frames = 0;
};

}  // namespace album::convert
