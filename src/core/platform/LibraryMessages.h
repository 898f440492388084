#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

namespace album {

// FFmpeg and Qt write their own notices straight to the terminal; the
// programs and tools print only their own lines. Called once at the start of
// every program: FFmpeg's log and Qt's messages then go to the capture that
// is active (see LibraryMessageCapture) and are dropped otherwise. Only
// FFmpeg warnings and errors are kept; Qt's debug and information messages
// and its runtime-folder notice ("XDG_RUNTIME_DIR not set") are dropped, its
// warnings kept. A fatal Qt message is still printed before the program ends.
void RouteLibraryMessages();

// FFmpeg's lines at warning level or worse, as "[name] text" without the
// object address; an empty string for the levels that are dropped.
QString FfmpegLogLine(int level, const char *component, const QString &text);

// Whether a Qt message is worth keeping (see RouteLibraryMessages).
bool KeepQtMessage(int type, const QString &text);

// While it lives, the library messages of every thread are collected here
// (the newest capture wins when several live at once); take() hands them
// over on the thread that owns the capture. The libraries' log hooks are
// process-wide, so the active capture is the one piece of shared state.
class LibraryMessageCapture {
public:
    LibraryMessageCapture();
    ~LibraryMessageCapture();
    LibraryMessageCapture(const LibraryMessageCapture &) = delete;
    LibraryMessageCapture &operator=(const LibraryMessageCapture &) = delete;

    // The lines collected since the last take(), oldest first.
    QStringList take();
    void add(const QString &line);

private:
    std::mutex m_mutex;
    QStringList m_lines;
    LibraryMessageCapture *m_previous = nullptr;
};

}  // namespace album
