#pragma once

#include "core/project/Edition.h"

#include <QString>

namespace album {

// Every working path is one of two folders followed by a fixed relative text:
//  - the program folder holds the installed content (the template packages,
//    the player check movie, the sample song, the decorations, the help page,
//    the converter); the program only reads it;
//  - the work folder holds what a run writes: the working tree "smxcwjj/"
//    (scratch folders of package unwrapping included) and the transcoding
//    batch file.
// Run from a folder it may write (the build folder), both are the same
// folder; installed system-wide, the work folder is the user's data folder.
// Folder paths end in "/"; the Lite edition's four prefixed folders carry "2_".
class WorkingPaths {
public:
    // One folder for the installed content and the working tree.
    WorkingPaths(Edition edition, QString programFolder);
    WorkingPaths(Edition edition, QString programFolder, QString workFolder);

    Edition edition() const { return m_edition; }
    const QString &programFolder() const { return m_programFolder; }
    const QString &workFolder() const { return m_workFolder; }

    // programFolder() + relative and workFolder() + relative; the relative
    // text is used as written.
    QString installed(const QString &relative) const;
    QString working(const QString &relative) const;

    QString root() const;                   // smxcwjj/ of the work folder
    // Installed: the template packages of the program folder.
    QString parameterPackages() const;      // smxcwjj/wj_0_or_2/wjj_02
    QString animationPackages() const;      // smxcwjj/wj_0_or_2/wjj_01
    QString closingPackage() const;         // smxcwjj/wj_0_or_1/wj_1.rar
    // Written: everything below in the work folder, up to playerCheckMovie().
    QString parameterScratch() const;       // smxcwjj/wj_0_or_2/wjj_00_j_y/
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
    // Installed.
    QString playerCheckMovie() const;       // cj/cj.swf
    QString sampleFolder() const;           // yinyuegeci/

    // The edition's name of one of the four prefixed folders ("tp_wj" -> "2_tp_wj" in Lite).
    QString editionName(const QString &name) const;

private:
    Edition m_edition;
    QString m_programFolder;
    QString m_workFolder;
};

}  // namespace album
