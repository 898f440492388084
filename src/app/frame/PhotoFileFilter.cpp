#include "app/frame/PhotoFileFilter.h"

#include "app/frame/FileChooser.h"
#include "core/image/PhotoFormats.h"

#include <QStringList>

namespace album {

QString photoFileDialogFilter()
{
    QStringList patterns;
    for (const QString &suffix : photoFileSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    const QString list = patterns.join(QLatin1Char(';'));
    return fileDialogFilter(QStringLiteral("相片文件(%1)|%1;").arg(list));
}

}  // namespace album
