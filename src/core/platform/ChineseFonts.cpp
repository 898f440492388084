/*
 * Finds the installed fonts that can draw Chinese and offers them either as substitutes for
 * Windows font names or as a fallback list behind a given family. Both uses build on the same
 * search, which runs anew at each call.
 */
#include "core/platform/ChineseFonts.h"

#include <QFont>
#include <QFontDatabase>

namespace album {

QStringList installedChineseFonts()
{
    static const char *const preferred[] = {
        "WenQuanYi Zen Hei", "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Serif CJK SC",
        "Source Han Sans SC", "AR PL UMing CN",     "AR PL UKai CN",
    };
    const QStringList installed = QFontDatabase::families();
    QStringList fonts;
    // Walking the preferred list, not the installed one, is what puts the best font first.
    for (const char *name : preferred) {
        const QString family = QString::fromLatin1(name);
        if (installed.contains(family))
            fonts.append(family);
    }
    // Only when no preferred font is installed does any font that declares Simplified Chinese
    // count, in the database's order.
    if (fonts.isEmpty()) {
        for (const QString &family : installed) {
            if (QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
                fonts.append(family);
        }
    }
    return fonts;
}

void installChineseFontSubstitutes()
{
    const QStringList fonts = installedChineseFonts();
    if (fonts.isEmpty())
        return;
    static const char *const windowsNames[] = {"宋体", "黑体", "微软雅黑", "楷体", "隶书", "幼圆", "仿宋", "新宋体"};
    for (const char *name : windowsNames)
        QFont::insertSubstitutions(QString::fromUtf8(name), fonts);
}

QStringList chineseFontFamilies(const QString &family)
{
    QStringList families{family};
    for (const QString &font : installedChineseFonts()) {
        // Keeps a requested family that is itself an installed Chinese font from appearing twice.
        if (!families.contains(font))
            families.append(font);
    }
    return families;
}

}  // namespace album
