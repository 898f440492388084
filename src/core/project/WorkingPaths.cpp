/*
 * Builds the program's path texts from two stored folders and touches no disk: nothing here
 * creates a folder or checks that one exists. The constructors give both folders their closing
 * "/", and the paths are then plain concatenation that relies on it. Written paths start from
 * root() or working(), installed ones from installed(), and that start alone decides which of the
 * two folders a path lies in.
 */
#include "core/project/WorkingPaths.h"

namespace album {

namespace {

// "D:/album" becomes "D:/album/", a folder already ending in "/" stays as it is, and an empty text
// becomes "/".
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace

// The work folder is copied from the member, which already has its "/"; this works because the
// class declares m_programFolder before m_workFolder.
WorkingPaths::WorkingPaths(Edition edition, QString programFolder)
    : m_edition(edition), m_programFolder(withSlash(std::move(programFolder))), m_workFolder(m_programFolder)
{
}

WorkingPaths::WorkingPaths(Edition edition, QString programFolder, QString workFolder)
    : m_edition(edition),
      m_programFolder(withSlash(std::move(programFolder))),
      m_workFolder(withSlash(std::move(workFolder)))
{
}

QString WorkingPaths::installed(const QString &relative) const { return m_programFolder + relative; }
QString WorkingPaths::working(const QString &relative) const { return m_workFolder + relative; }

QString WorkingPaths::editionName(const QString &name) const
{
    return editionFolderPrefix(m_edition) + name;
}

QString WorkingPaths::root() const { return working(QStringLiteral("smxcwjj/")); }
// The two package folders end without "/", so a caller adds one before a file name.
QString WorkingPaths::parameterPackages() const { return installed(QStringLiteral("smxcwjj/wj_0_or_2/wjj_02")); }
QString WorkingPaths::animationPackages() const { return installed(QStringLiteral("smxcwjj/wj_0_or_2/wjj_01")); }
// With one folder for both uses this lies beside wjj_01 and wjj_02, so emptying it must not reach
// up to its parent.
QString WorkingPaths::parameterScratch() const { return root() + QStringLiteral("wj_0_or_2/wjj_00_j_y/"); }
QString WorkingPaths::closingPackage() const { return installed(QStringLiteral("smxcwjj/wj_0_or_1/wj_1.rar")); }
QString WorkingPaths::animationScratch() const { return root() + QStringLiteral("wj_0_or_1/wj_1_jy/"); }

QString WorkingPaths::photoThumbnails() const
{
    return root() + editionName(QStringLiteral("tp_wj")) + QStringLiteral("/tp_slt_1/");
}

QString WorkingPaths::musicTiles() const
{
    return root() + editionName(QStringLiteral("tp_wj")) + QStringLiteral("/tp_slt_2/");
}

QString WorkingPaths::lyricsTiles() const
{
    return root() + editionName(QStringLiteral("tp_wj")) + QStringLiteral("/tp_slt_3/");
}

QString WorkingPaths::instancesRoot() const
{
    return root() + editionName(QStringLiteral("tp_wjj")) + QStringLiteral("/tp_wjj/");
}

QString WorkingPaths::instanceFolder(int n) const
{
    return instancesRoot() + QStringLiteral("tp_wjj_") + QString::number(n) + QLatin1Char('/');
}

// The word in place of a number keeps this folder apart from every instanceFolder(n).
QString WorkingPaths::closingFolder() const { return instancesRoot() + QStringLiteral("tp_wjj_zuihou/"); }

QString WorkingPaths::handOverFolder() const
{
    return root() + editionName(QStringLiteral("tp_wjj")) + QStringLiteral("/pic/");
}

QString WorkingPaths::frameFolder() const
{
    return root() + editionName(QStringLiteral("tp_load")) + QLatin1Char('/');
}

QString WorkingPaths::previewRoot() const
{
    return root() + editionName(QStringLiteral("wj_yl_xg_1")) + QLatin1Char('/');
}

// Only the outermost folder carries the edition prefix; the inner names are fixed.
QString WorkingPaths::previewTree() const
{
    return previewRoot() + QStringLiteral("wj_yl_xg_1/wj_yl_xg_1/");
}

QString WorkingPaths::unusedTree() const
{
    return root() + QStringLiteral("wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/");
}

QString WorkingPaths::previewScratch() const { return root() + QStringLiteral("tp_0/"); }
QString WorkingPaths::transcodeBatchFile() const { return working(QStringLiteral("convert/convert1.bat")); }
QString WorkingPaths::playerCheckMovie() const { return installed(QStringLiteral("cj/cj.swf")); }
QString WorkingPaths::sampleFolder() const { return installed(QStringLiteral("yinyuegeci/")); }

}  // namespace album
