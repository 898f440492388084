#pragma once

#include <QString>
#include <QStringList>

// One run of a program, measured: wall time and the peak memory of the
// program itself (its largest resident set).
struct MeasuredRun {
    int exitCode = -1;
    double seconds = 0;
    long peakKilobytes = 0;
};

// Runs `program` with `arguments`, its output thrown away, and measures it.
MeasuredRun runMeasured(const QString &program, const QStringList &arguments);
