/*
 * Checks that the help file exists before asking the desktop to open it, so a missing page and a
 * failed opening get different messages. True means the desktop accepted the request, not that the
 * page was displayed.
 */
#include "app/frame/HelpPageOpening.h"

#include "app/frame/DesktopServices.h"

#include "core/platform/Notifier.h"
#include "core/workspace/HelpPages.h"

#include <QFileInfo>

namespace album {

bool openHelpPage(DesktopServices &desktop, Notifier &notifier, const QString &programFolder, const QString &section)
{
    const QString file = helpPageFile(programFolder);
    if (!QFileInfo(file).isFile()) {
        notifier.MessageBox(helpPageMissingMessage(file));
        return false;
    }
    if (!desktop.openUrl(helpPageUrl(programFolder, section))) {
        notifier.MessageBox(helpPageNotOpenedMessage(file));
        return false;
    }
    return true;
}

}  // namespace album
