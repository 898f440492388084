// convert090990: converts a finished DVD album (an MPEG-2 program stream) into
// MP4, MOV, AVI, FLV or F4V at a given picture size. The Lite edition runs it
// from its transcoding batch line:
//   convert090990 -i IN -s W*H OUT -y

#include "ConvertOptions.h"
#include "StopSignals.h"
#include "TranscodeJob.h"
#include "core/platform/LibraryMessages.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

using namespace album::convert;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void printLine(std::FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

void printError(const QString &text) { printLine(stderr, QStringLiteral("convert090990: ") + text); }

}  // namespace

int main(int argc, char **argv)
{
    const StopSignals stopSignals;
    // A closed standard output (a reader that went away) must not end the
    // conversion halfway; the progress lines are then simply lost.
    std::signal(SIGPIPE, SIG_IGN);
    // FFmpeg and Qt do not write on our terminal.
    album::RouteLibraryMessages();
    QCoreApplication app(argc, argv);
    // Only this program's own messages reach the terminal.
    av_log_set_level(AV_LOG_QUIET);

    ConvertOptions options;
    QString error;
    if (!ParseConvertOptions(app.arguments().mid(1), &options, &error)) {
        printError(error);
        printLine(stderr, ConvertUsage());
        return kExitUsage;
    }
    if (options.help) {
        printLine(stdout, ConvertUsage());
        return kExitOk;
    }
    if (!options.overwrite && QFileInfo::exists(options.output)) {
        printError(QStringLiteral("输出文件已存在：") + options.output + QStringLiteral("（加 -y 可覆盖）"));
        return kExitFailed;
    }

    TranscodeJob job;
    job.setProgress([](int percent) { printLine(stdout, QStringLiteral("progress %1%").arg(percent)); });
    job.setStopCheck([&stopSignals] { return stopSignals.stopRequested(); });
    if (!job.run({options.input, options.output, options.size}, &error)) {
        printError(error);
        // Stopped by a signal: the shell's usual code for it.
        return stopSignals.signal() != 0 ? 128 + stopSignals.signal() : kExitFailed;
    }
    printLine(stdout, QStringLiteral("转码完成：") + options.output);
    return kExitOk;
}
