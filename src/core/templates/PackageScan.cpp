/*
 * Finds the template packages on disk and pairs parameter files with animation files.
 * ScanTemplatePackages empties the scratch folder and the library's four package lists, lists both
 * package folders through ListPackageFiles, and refills the lists from the pairs. Pairing goes by
 * position in the two listings, not by comparing names, so the sort order decides which files
 * belong together.
 */
#include "core/templates/PackageScan.h"

#include "core/platform/FolderOps.h"
#include "core/project/Project.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace album {

namespace {

void listInto(const QString &folder, QStringList &out)
{
    QDir dir(folder);
    // Hidden and system entries are listed too, so they take part in the pairing. Qt's own sorting
    // is off because the order is set below, where "B.rar" comes before "a.rar".
    QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                              QDir::NoSort);
    // Plain code-unit order, so pairing is the same on every file system.
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    for (const QFileInfo &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!entry.isSymLink())  // never follow a link into a loop
                listInto(path, out);
            continue;
        }
        const QString name = entry.fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        // The extension starts at the last dot: "a.b.rar" counts, "a.rar.bak" and "a.Rar" do not.
        const QStringView extension = QStringView(name).mid(dot);
        if (extension == QLatin1String(".rar") || extension == QLatin1String(".RAR"))
            out.append(path);
    }
}

}  // namespace

QStringList ListPackageFiles(const QString &folder)
{
    QStringList out;
    QString root = folder;
    // Trailing slashes go so that joined paths get a single separator; a lone "/" is kept.
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // A missing folder yields an empty list, not an error. The root itself may be a link to a
    // folder; only links below it are skipped.
    if (QFileInfo(root).isDir())
        listInto(root, out);
    return out;
}

// For k = 3 this gives "3=   4   5": each template owns two consecutive numbers, counted from 0.
QString TemplateNumberingLine(int k)
{
    return QString::number(k) + QStringLiteral("=   ") + QString::number(2 * (k - 1)) + QStringLiteral("   ")
           + QString::number(2 * (k - 1) + 1);
}

QStringList ScanTemplatePackages(Project &project)
{
    const WorkingPaths &paths = project.paths();
    WipeFolder(paths.parameterScratch());
    EnsureFolder(paths.parameterScratch());

    TemplateLibrary &library = project.library;
    library.ListBox_saomiaomobanwenjian.clear();
    library.ListBox_saomiaomobanwenjian_bianhao.clear();
    library.ListBox_saomiaomobanwenjian_ini.clear();
    library.ListBox_saomiaomobanwenjian_swf.clear();

    const QStringList parameters = ListPackageFiles(paths.parameterPackages());
    const QStringList animations = ListPackageFiles(paths.animationPackages());
    const qsizetype pairs = std::min(parameters.size(), animations.size());

    // Only the longer listing has a tail: with 5 parameter and 3 animation files, the last 2
    // parameter files are left over.
    QStringList unpaired;
    for (qsizetype i = pairs; i < parameters.size(); ++i)
        unpaired.append(parameters[i]);
    for (qsizetype i = pairs; i < animations.size(); ++i)
        unpaired.append(animations[i]);
    for (const QString &path : unpaired)
        std::fprintf(stderr, "template package without a partner, skipped: %s\n", qPrintable(path));

    // The full list holds the paired packages only, parameters first, so that
    // entries i and i + P are always template i+1.
    library.ListBox_saomiaomobanwenjian = parameters.mid(0, pairs) + animations.mid(0, pairs);
    // Entry i of these three lists describes the same template, so they must grow together.
    for (qsizetype i = 0; i < pairs; ++i) {
        library.ListBox_saomiaomobanwenjian_bianhao.append(TemplateNumberingLine(static_cast<int>(i + 1)));
        library.ListBox_saomiaomobanwenjian_ini.append(parameters[i]);
        library.ListBox_saomiaomobanwenjian_swf.append(animations[i]);
    }
    return unpaired;
}

}  // namespace album
