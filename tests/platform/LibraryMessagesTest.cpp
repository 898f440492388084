/*
 * Checks which FFmpeg and Qt messages are kept, first through the two filter functions alone and
 * then through the handlers installed in both libraries. Once routed, a message that passes its
 * filter goes to the innermost living LibraryMessageCapture, and take() hands over what was
 * collected. The handlers are process-wide, so the routing test puts the defaults back at its end.
 */
#include "core/platform/LibraryMessages.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QtGlobal>

#include <gtest/gtest.h>

namespace album {
namespace {

TEST(LibraryMessagesTest, OnlyFfmpegWarningsAndErrorsAreKept)
{
    struct Case {
        int level;
        const char *component;
        const char *text;
        const char *line;
    };
    // An empty expected line means the message is dropped. A null component leaves out the
    // bracketed prefix, and the trailing newline is cut in each kept line.
    const Case cases[] = {
        {AV_LOG_ERROR, "mp3float", "Header missing\n", "[mp3float] Header missing"},
        {AV_LOG_WARNING, "mp3", "Could not update timestamps for skipped samples.\n",
         "[mp3] Could not update timestamps for skipped samples."},
        {AV_LOG_FATAL, nullptr, "out of memory\n", "out of memory"},
        {AV_LOG_INFO, "mp3", "Estimating duration from bitrate\n", ""},
        {AV_LOG_VERBOSE, "swscale", "using unscaled conversion\n", ""},
        {AV_LOG_ERROR, "mp3", "\n", ""},  // the line end of an earlier part
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FfmpegLogLine(c.level, c.component, QString::fromUtf8(c.text)), QString::fromUtf8(c.line));
    }
}

TEST(LibraryMessagesTest, QtWarningsAreKeptButNotTheRuntimeFolderNotice)
{
    EXPECT_TRUE(KeepQtMessage(QtWarningMsg, "QPainter::begin: Paint device returned engine == 0"));
    EXPECT_TRUE(KeepQtMessage(QtCriticalMsg, "cannot open font"));
    // Same type as the first warning, so the text alone decides here.
    EXPECT_FALSE(KeepQtMessage(QtWarningMsg, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"));
    EXPECT_FALSE(KeepQtMessage(QtDebugMsg, "a debug line"));
    EXPECT_FALSE(KeepQtMessage(QtInfoMsg, "an information line"));
}

TEST(LibraryMessagesTest, RoutedMessagesReachTheActiveCaptureAndNothingElse)
{
    RouteLibraryMessages();
    testing::internal::CaptureStderr();
    {
        LibraryMessageCapture outer;
        av_log(nullptr, AV_LOG_ERROR, "first %d\n", 1);
        {
            LibraryMessageCapture inner;
            av_log(nullptr, AV_LOG_WARNING, "second\n");
            qWarning("a real warning");
            qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-x'");
            av_log(nullptr, AV_LOG_INFO, "chatter\n");
            EXPECT_EQ(inner.take(), (QStringList{"second", "a real warning"}));
            // take() empties the capture, so a second call returns nothing.
            EXPECT_TRUE(inner.take().isEmpty());
        }
        av_log(nullptr, AV_LOG_ERROR, "third\n");
        // "second" is absent: while inner lived it took the messages alone, and outer resumed when
        // inner was destroyed.
        EXPECT_EQ(outer.take(), (QStringList{"first 1", "third"}));
    }
    av_log(nullptr, AV_LOG_ERROR, "nobody listens\n");
    qWarning("nobody listens either");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Later tests in this process would otherwise still log through the routed handlers.
    av_log_set_callback(av_log_default_callback);
    qInstallMessageHandler(nullptr);
}

}  // namespace
}  // namespace album
