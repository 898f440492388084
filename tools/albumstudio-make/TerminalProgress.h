#pragma once

#include <QElapsedTimer>
#include <QString>

// A one-line progress bar on standard error, redrawn at most ten times a second.
class TerminalProgress {
public:
    explicit TerminalProgress(QString label) : m_label(std::move(label)) { m_clock.start(); }
    void show(long long done, long long total);
    // Draws the final state and ends the line.
    void finish();

private:
    void draw();

    QString m_label;
    QElapsedTimer m_clock;
    long long m_done = 0;
    long long m_total = 0;
    qint64 m_lastDraw = -1000;
    bool m_drawn = false;
};
