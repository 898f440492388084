// Test entry point for the window layer (offscreen platform).
#include <gtest/gtest.h>

#include "frame/SkinStyle.h"

#include <QApplication>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    album::applySkin(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
