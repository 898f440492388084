/*
 * Rebuilds the template table from the parameter texts inside the template packages. Each text is
 * unwrapped to a scratch file, parsed, checked for the marker, turned into a table row and deleted
 * again. A damaged package is reported and skipped, while a wrong marker ends the whole load.
 */
#include "core/templates/TemplateParameters.h"

#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/templates/IniText.h"
#include "core/templates/IniTextDecoding.h"
#include "core/templates/LayeredPackage.h"
#include "core/templates/PackageError.h"
#include "core/render/TemplateMarker.h"
#include "core/project/Project.h"

#include <QFile>

namespace album {

QString DamagedPackageMessage(const QString &file) { return QStringLiteral("模板文件已损坏：") + file; }

namespace {

// The parameter text of one unwrapped package, or nothing when it is absent.
std::optional<IniText> readIni(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return IniText::parse(DecodeIniBytes(file.readAll()));
}

}  // namespace

ParameterLoadOutcome LoadTemplateParameters(Project &project, Notifier &notifier)
{
    Table &table = project.TemplateTable;
    table.clear();
    const TemplateLibrary &library = project.library;
    const QString scratch = project.paths().parameterScratch();
    const QString section1 = QStringLiteral("1");

    for (qsizetype n = 0; n < library.ListBox_saomiaomobanwenjian_ini.size(); ++n) {
        const QString package = library.ListBox_saomiaomobanwenjian_ini[n];
        const QString base = scratch + QStringLiteral("wjj_00_j_y") + QString::number(n + 1);
        const QString iniPath = base + QStringLiteral(".ini");
        try {
            LayeredPackage::UnwrapPackage(package, base, iniPath);
        } catch (const PackageError &) {
            notifier.MessageBox(DamagedPackageMessage(package));
            DeleteFileIfExists(iniPath);
            continue;
        }

        const std::optional<IniText> ini = readIni(iniPath);
        // A text that cannot be opened is compared as an empty marker. The key lambda below
        // dereferences ini without a test, so it relies on this comparison to turn an absent text
        // away.
        const QString marker = ini ? ini->value(QLatin1String(kTemplateMarkerSection), QLatin1String(kTemplateMarkerKey))
                                   : QString();
        if (marker != QLatin1String(kTemplateMarker)) {
            DeleteFileIfExists(iniPath);
            // Rows added for earlier packages stay in the table.
            return ParameterLoadOutcome::ForeignMarker;
        }

        auto key = [&](const char *name) { return ini->value(section1, QLatin1String(name)); };
        // Cells are read by position, so they must follow the column order; the empty one is for
        // the mark that ClassifyTemplates sets. The number is the position in the package list,
        // not the table row: if the first package is skipped, table row 0 carries number 1.
        table.appendRow({key("mblx"), key("mbfl"), key("xpsl"), key("xpkd"), key("xpgd"), key("szhz"),
                         key("xpjpgmc"), library.ListBox_saomiaomobanwenjian_swf.value(n), QString(),
                         QString::number(n), key("mbdx")});
        DeleteFileIfExists(iniPath);
    }
    return ParameterLoadOutcome::Loaded;
}

}  // namespace album
