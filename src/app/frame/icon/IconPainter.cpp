// album_icon_painter HICOLOR_FOLDER ICON_NAME SIZE...
//
// Paints the program icon (frame/ProgramIcon.cpp, the icon the windows show)
// at build time for the desktop's icon theme:
//   HICOLOR_FOLDER/<size>x<size>/apps/ICON_NAME.png

#include "app/frame/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: album_icon_painter HICOLOR_FOLDER ICON_NAME SIZE...\n");
        return 2;
    }
    const QString folder = args[1];
    const QString name = args[2];
    for (const QString &word : args.mid(3)) {
        bool ok = false;
        const int size = word.toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "album_icon_painter: not an icon size: %s\n", qPrintable(word));
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = apps + QLatin1Char('/') + name + QStringLiteral(".png");
        // Drawn in premultiplied colours; the theme wants plain ARGB.
        const QImage icon = album::programIconImage(size).convertToFormat(QImage::Format_ARGB32);
        if (!QDir().mkpath(apps) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "album_icon_painter: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
