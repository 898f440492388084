/*
 * Installs process-wide hooks for FFmpeg's log and Qt's messages, filters what arrives and hands
 * the rest to the capture that is active at that moment. Captures form a chain through their
 * previous pointers, with the newest at its head. One mutex guards that head, and each capture
 * guards its own lines with another.
 */
#include "core/platform/LibraryMessages.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QtGlobal>

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace album {

namespace {

// The active capture, guarded by its own mutex. The log hooks of FFmpeg and
// Qt are plain functions without a context pointer, so they find it here.
struct ActiveCapture {
    std::mutex mutex;
    LibraryMessageCapture *capture = nullptr;
};

ActiveCapture &active()
{
    // Created at first use, so a message that arrives early still finds a constructed mutex.
    static ActiveCapture instance;
    return instance;
}

void deliver(const QString &line)
{
    ActiveCapture &a = active();
    // Held while the line is added, so the capture's destructor has to wait and cannot pull the
    // object away in between. The order is this mutex first, then the capture's own.
    std::lock_guard lock(a.mutex);
    if (a.capture)
        a.capture->add(line);
}

void ffmpegLog(void *object, int level, const char *format, va_list arguments)
{
    if (level > AV_LOG_WARNING)
        return;
    char buffer[1024];
    // A message longer than 1023 bytes is cut off here, not written past the buffer.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    const char *component = nullptr;
    if (object) {
        // FFmpeg's logging passes objects whose first member is a pointer to their AVClass, hence
        // the double indirection.
        const AVClass *avClass = *static_cast<AVClass *const *>(object);
        if (avClass && avClass->item_name)
            component = avClass->item_name(object);
    }
    const QString line = FfmpegLogLine(level, component, QString::fromUtf8(buffer));
    if (!line.isEmpty())
        deliver(line);
}

void qtMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;  // Qt ends the program
    }
    if (KeepQtMessage(int(type), text))
        deliver(text);
}

}  // namespace

QString FfmpegLogLine(int level, const char *component, const QString &text)
{
    if (level > AV_LOG_WARNING)
        return QString();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    return component && *component ? QStringLiteral("[%1] %2").arg(QString::fromUtf8(component), trimmed) : trimmed;
}

bool KeepQtMessage(int type, const QString &text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // Without a runtime folder Qt makes its own and says so; nothing is wrong.
    if (text.contains(QLatin1String("XDG_RUNTIME_DIR")) || text.contains(QLatin1String("runtime directory")))
        return false;
    return true;
}

void RouteLibraryMessages()
{
    av_log_set_callback(ffmpegLog);
    qInstallMessageHandler(qtMessage);
}

LibraryMessageCapture::LibraryMessageCapture()
{
    ActiveCapture &a = active();
    std::lock_guard lock(a.mutex);
    // Remembered so that an inner capture can hand back to the outer one; nested captures are
    // expected to end newest first.
    m_previous = a.capture;
    a.capture = this;
}

LibraryMessageCapture::~LibraryMessageCapture()
{
    ActiveCapture &a = active();
    std::lock_guard lock(a.mutex);
    // A capture that is no longer the head leaves the newer one active.
    if (a.capture == this)
        a.capture = m_previous;
}

void LibraryMessageCapture::add(const QString &line)
{
    std::lock_guard lock(m_mutex);
    m_lines.append(line);
}

QStringList LibraryMessageCapture::take()
{
    std::lock_guard lock(m_mutex);
    // Copying out and clearing happen under one lock, so a line added by another thread lands
    // either in this batch or in the next.
    return std::exchange(m_lines, QStringList());
}

}  // namespace album
