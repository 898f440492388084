#pragma once

#include <QString>

namespace album {

class DesktopServices;
class Notifier;

// Opens the help page of `programFolder` at `section` in the desktop's
// browser. A missing page or a page nothing would open is told through
// `notifier`; returns whether the page was handed to the desktop.
bool openHelpPage(DesktopServices &desktop, Notifier &notifier, const QString &programFolder,
                  const QString &section = {});

}  // namespace album
