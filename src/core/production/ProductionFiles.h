#pragma once

#include <QString>

namespace album {

class Project;

// The working files of one production, all below the program folder.
struct ProductionFiles {
    explicit ProductionFiles(const Project &project);

    QString frameFile;        // 2_tp_load/tp_load_1.bmp: every picture-list entry
    QString handOverBmp;      // 2_tp_load/tp_load_1_2_1.bmp: last picture of a template
    QString handOverJpeg;     // 2_tp_load/tp_load_1_2_1.jpg
    QString handOverPicture;  // 2_tp_wjj/pic/picture_0.rar: what the next movie reads
    QString handOverStartJpeg;  // 2_tp_wjj/pic/picture_0.jpg: made at the start, then renamed
    QString closingMovie;     // 2_tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar
    QString largeSlotFolder;  // 2_tp_load/large_slots: slot pictures of albums above 1920 x 1080

    // Removes the frame and hand-over files and the large slot pictures; safe to repeat.
    void removeWorkFiles() const;
};

}  // namespace album
