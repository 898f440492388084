/*
 * Gives readers a real file and a Qt application to work with. inputFile puts the process ID into
 * the name, so fuzzers running in parallel keep separate files, and ensureGuiApplication does
 * nothing once an application exists.
 */
#include "FuzzSupport.h"

#include "core/platform/LibraryMessages.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <memory>

namespace album::fuzz {

QString inputFile(const QByteArray &bytes, const char *extension)
{
    const QString path = QDir::tempPath() + QStringLiteral("/album-fuzz-%1%2")
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(QString::fromLatin1(extension));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    // The platform is chosen while the application is constructed, so this has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    RouteLibraryMessages();
    // QGuiApplication keeps referring to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "album-fuzz";
    static char *argv[] = {name, nullptr};
    // Lives until the fuzzer ends the process.
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace album::fuzz
