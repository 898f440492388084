#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

class QWidget;

namespace album::gallery {

// Writes pictures of windows into one folder and keeps their names.
class Gallery {
public:
    explicit Gallery(const QString &folder);

    // Lets pending layouts and paints run, then writes `widget` as
    // "<name>.png"; false (and a line on stderr) when it cannot be written.
    bool shoot(QWidget *widget, const QString &name);
    const QStringList &written() const { return m_written; }
    int failures() const { return m_failures; }

private:
    QDir m_folder;
    QStringList m_written;
    int m_failures = 0;
};

// Runs the event loop for `ms` milliseconds (timers, layouts, paints).
void settle(int ms = 30);

}  // namespace album::gallery
