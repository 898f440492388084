/*
 * Links installed templates and other content into a work folder, entry by entry. Both functions
 * stop at the first failure with a message in the error string, which must not be null, and leave
 * the links made so far in place.
 */
#include "core/production/InstalledTemplateLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace album {

bool LinkInstalledTemplates(const QString &programFolder, const QString &workFolder, QString *error)
{
    // Absolute paths keep the link targets valid whatever folder the links lie in.
    const QString installed = QDir(programFolder).absolutePath() + QStringLiteral("/smxcwjj/");
    const QString work = QDir(workFolder).absolutePath() + QStringLiteral("/smxcwjj/");
    for (const char *relative : {"wj_0_or_2/wjj_01", "wj_0_or_2/wjj_02", "wj_0_or_1/wj_1.rar"}) {
        const QString source = installed + QLatin1String(relative);
        const QString link = work + QLatin1String(relative);
        if (!QFileInfo::exists(source)) {
            *error = QStringLiteral("没有找到安装的模板：") + QDir::toNativeSeparators(source);
            return false;
        }
        // The parent folders are created as real folders, since a link cannot be made in a folder
        // that does not exist.
        QDir().mkpath(QFileInfo(link).path());
        // QFile::link does not replace an existing name, so the link of an earlier run has to go
        // first.
        QFile::remove(link);
        if (!QFile::link(source, link)) {
            *error = QStringLiteral("无法链接模板：") + QDir::toNativeSeparators(link);
            return false;
        }
    }
    return true;
}

bool LinkInstalledContent(const QString &programFolder, const QString &workFolder, QString *error)
{
    if (!LinkInstalledTemplates(programFolder, workFolder, error))
        return false;
    const QString installed = QDir(programFolder).absolutePath() + QLatin1Char('/');
    const QString work = QDir(workFolder).absolutePath() + QLatin1Char('/');
    for (const char *name : {"cj", "yinyuegeci", "zhuangshi", "help", "companion-software.ini", "convert090990"}) {
        const QString source = installed + QLatin1String(name);
        const QString link = work + QLatin1String(name);
        // Unlike the templates, this content is optional, and an entry that is not installed is
        // skipped without an error.
        if (!QFileInfo::exists(source))
            continue;
        QFile::remove(link);
        if (!QFile::link(source, link)) {
            *error = QStringLiteral("无法链接：") + QDir::toNativeSeparators(link);
            return false;
        }
    }
    return true;
}

}  // namespace album
