/*
 * Keeps a yes/no flag as a word in the template library. A fresh library holds "kai", so the reset
 * is due until the setter stores "guan".
 */
#include "core/project/InstanceFolderReset.h"

#include "core/project/TemplateLibrary.h"

namespace album {

bool InstanceFoldersResetDue(const TemplateLibrary &library)
{
    return library.Edit_daoru_moban_kaishishiyong_kaiguan == QLatin1String("kai");
}

void SetInstanceFoldersResetDue(TemplateLibrary &library, bool due)
{
    library.Edit_daoru_moban_kaishishiyong_kaiguan = due ? QStringLiteral("kai") : QStringLiteral("guan");
}

}  // namespace album
