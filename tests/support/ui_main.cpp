// Test entry point for the window layer (offscreen platform).
#include <gtest/gtest.h>

#include "app/frame/SkinStyle.h"

#include <QApplication>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns at every fade step that it keeps a window's
// opacity without showing it; the fading windows' tests read it back.
void quietOpacityWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support setting window opacity")))
        return;
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char **argv)
{
    defaultHandler = qInstallMessageHandler(quietOpacityWarnings);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    album::applySkin(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
