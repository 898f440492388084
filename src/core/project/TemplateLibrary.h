#pragma once

#include "core/project/Table.h"
#include "core/project/TableColumns.h"

#include <QString>
#include <QStringList>

namespace album {

// The installed template library as the start-up scan finds it: the package
// lists, the orientation lists, and the working state of unwrapping.
struct TemplateLibrary {
    // Full paths of every package found, parameter packages first.
    QStringList ListBox_saomiaomobanwenjian;
    // One numbering line per template.
    QStringList ListBox_saomiaomobanwenjian_bianhao;
    // Parameter and animation package of template k at position k-1.
    QStringList ListBox_saomiaomobanwenjian_ini;
    QStringList ListBox_saomiaomobanwenjian_swf;

    Table LandscapeTemplateList{orientationListCaptions()};
    Table PortraitTemplateList{orientationListCaptions()};
    Table MixedTemplateList{orientationListCaptions()};

    // The candidates of the last matching: templates that may be drawn for
    // landscape and portrait photos, and their single-photo fallbacks.
    Table ListView_hengzhaopian_suijishu{candidateListCaptions()};
    Table ListView_hengzhaopian_suijishu_wei_1{candidateListCaptions()};
    Table ListView_shuzhaopian_suijishu{candidateListCaptions()};
    Table ListView_shuzhaopian_suijishu_wei_1{candidateListCaptions()};

    // The photos of the running import batch, before matching appends them
    // to the photo table (same columns as the photo table).
    Table ImportWorkList{photoTableCaptions()};

    // Folder base of the instance folders, set once instances exist: the
    // folder of instance N is this text + N + "/".
    QString PhotoCopyBase;

    // Run counter that keeps animation scratch names unique.
    QString Edit_wj_1_jy_leijia = QStringLiteral("0");
    // "kai": the next import starts from empty template-instance folders.
    QString Edit_daoru_moban_kaishishiyong_kaiguan = QStringLiteral("kai");
};

}  // namespace album
