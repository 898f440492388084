#pragma once

#include <QString>

namespace album {

// Where a production stands. The window of the production keeps these as
// text fields; here they are typed, each named after its field.
struct ProductionState {
    // Edit_moban_zhizuo_num: row of TemplatePlayTable being played; -1 before
    // the first load and again once the closing template is loaded.
    int templateRow = -1;
    // Edit_zuihoumoban_kaiguan: "butongguo" (false) until the closing
    // template has been loaded, then "tongguo" (true).
    bool closingLoaded = false;
    // Edit_leijiazhen_num: frame shown in the current movie; -1 after a load.
    int movieFrame = -1;
    // Edit_Num: frames composed since production start.
    long long albumFrame = 0;
    // Edit_wancheng: the movie reported its pictures ("picture_0_wancheng").
    bool picturesReported = false;
    // Edit_Falsh_wuxiao_jiance02: last player probe, "1- " or "2- " + frame count.
    QString playerProbe;
};

}  // namespace album
