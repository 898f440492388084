#pragma once

#include "workspace/Edition.h"

#include <QString>

namespace album {

// Every working path is the program folder followed by a fixed relative text.
// Folder paths end in "/"; the Lite edition's four prefixed folders carry "2_".
class WorkingPaths {
public:
    WorkingPaths(Edition edition, QString programFolder);

    Edition edition() const { return m_edition; }
    const QString &programFolder() const { return m_programFolder; }

    // programFolder() + relative; the relative text is used as written.
    QString at(const QString &relative) const;

    QString root() const;                   // smxcwjj/
    QString parameterPackages() const;      // smxcwjj/wj_0_or_2/wjj_02
    QString animationPackages() const;      // smxcwjj/wj_0_or_2/wjj_01
    QString parameterScratch() const;       // smxcwjj/wj_0_or_2/wjj_00_j_y/
    QString closingPackage() const;         // smxcwjj/wj_0_or_1/wj_1.rar
    QString animationScratch() const;       // smxcwjj/wj_0_or_1/wj_1_jy/
    QString photoThumbnails() const;        // smxcwjj/2_tp_wj/tp_slt_1/
    QString musicTiles() const;             // smxcwjj/2_tp_wj/tp_slt_2/
    QString lyricsTiles() const;            // smxcwjj/2_tp_wj/tp_slt_3/
    QString instancesRoot() const;          // smxcwjj/2_tp_wjj/tp_wjj/
    QString instanceFolder(int n) const;    // smxcwjj/2_tp_wjj/tp_wjj/tp_wjj_<n>/
    QString closingFolder() const;          // smxcwjj/2_tp_wjj/tp_wjj/tp_wjj_zuihou/
    QString handOverFolder() const;         // smxcwjj/2_tp_wjj/pic/
    QString frameFolder() const;            // smxcwjj/2_tp_load/
    QString previewRoot() const;            // smxcwjj/2_wj_yl_xg_1/
    QString previewTree() const;            // smxcwjj/2_wj_yl_xg_1/wj_yl_xg_1/wj_yl_xg_1/
    QString unusedTree() const;             // smxcwjj/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/
    QString previewScratch() const;         // smxcwjj/tp_0/
    QString transcodeBatchFile() const;     // convert/convert1.bat
    QString playerCheckMovie() const;       // cj/cj.swf
    QString sampleFolder() const;           // yinyuegeci/

    // The edition's name of one of the four prefixed folders ("tp_wj" -> "2_tp_wj" in Lite).
    QString editionName(const QString &name) const;

private:
    Edition m_edition;
    QString m_programFolder;
};

}  // namespace album
