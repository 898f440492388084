#pragma once

#include "core/project/Edition.h"

#include <QDir>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QWidget;

namespace album {
class TForm1;
}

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

// A main window of `edition` on a screen of `screen` over `programFolder`,
// shown and started (without the player check), its album still empty.
std::unique_ptr<TForm1> startMainWindow(Edition edition, QSize screen, const QString &programFolder);

// Shows `dialog`, writes it as "<name>.png" and hides it again.
void shootDialog(Gallery &gallery, QDialog &dialog, const QString &name);

}  // namespace album::gallery
