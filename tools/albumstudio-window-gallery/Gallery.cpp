#include "Gallery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace album::gallery {

Gallery::Gallery(const QString &folder) : m_folder(folder)
{
    m_folder.mkpath(QStringLiteral("."));
}

bool Gallery::shoot(QWidget *widget, const QString &name)
{
    settle();
    const QString path = m_folder.filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++m_failures;
        return false;
    }
    m_written.append(path);
    return true;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (timer.elapsed() < ms);
}

}  // namespace album::gallery
