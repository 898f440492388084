#pragma once

#include "core/project/SettingWords.h"

#include <QSize>
#include <QString>

namespace album {

// The shared settings of a project: single text values, each starting at its
// default in every run.
struct ProjectSettings {
    // Album type: "VCD", "SVCD", "DVD", "AVI", "MP4" or "XLTP" (picture sequence).
    QString Edit_VCDSVCDDVD_leixing = QStringLiteral("DVD");
    // Television system: "PAL" or "NTSC".
    QString Edit_VCDSVCDDVD_zhishi = kSystemPal;
    // Picture quality: "yiban_huazhi" or "gaoqing_huazhi".
    QString Edit_huanmian_zhiliang = kQualityHigh;
    // Album length mode.
    QString Edit_tongbu_shezhi = kLengthFollowsPhotos;
    // Number of template instances in use.
    QString Edit_mobanleijia_sum = QStringLiteral("0");
    // Extensions of the working files; never changed while the program runs.
    QString Edit_kuozhanming_1 = QStringLiteral(".rar");  // unwrapped template movies
    QString Edit_kuozhanming_2 = QStringLiteral(".rar");  // hand-over picture
    QString Edit_kuozhanming_3 = QStringLiteral(".rar");  // fitted slot pictures
    QString Edit_kuozhanming_4 = QStringLiteral(".rar");
    QString Edit_kuozhanming_5 = QStringLiteral(".jpg");  // JPEG work pictures
    QString Edit_kuozhanming_6 = QStringLiteral(".png");
    QString Edit_kuozhanming_7 = QStringLiteral(".bmp");  // frames, thumbnails, tile pictures
    // Which lyrics production shows: "shiyong_lrc", "shiyong_ksc" or "shiyong_lrcksc".
    QString Edit1_shiyong_lrc_or_ksc = QStringLiteral("shiyong_lrcksc");
    // Photo grid cell size; grid thumbnails are 30 pixels smaller on each side.
    QString Edit_xiangpian_Width = QStringLiteral("180");
    QString Edit_xiangpian_Height = QStringLiteral("180");
    // Target box of the photo rendering canvas (import window).
    QString Edit_Width = QStringLiteral("1920");
    QString Edit_height = QStringLiteral("1080");
    // How photos whose slot has no size are fitted ("其它设置"): the text of
    // the chosen landscape and portrait option.
    QString LandscapeCropSetting = QStringLiteral("横照片剪裁成全屏效果");  // or "横照片剪裁成模板特效默认效果"
    QString PortraitCropSetting = QStringLiteral("竖照片剪裁成局部放大效果");  // or "竖照片使用模板特效默认效果"
    // "片头视频": the video file that plays before the photos; empty for none.
    QString OpeningVideoPath;
    // Whether the album's lyrics line, karaoke rows and captions are drawn
    // with a thin dark outline ("其它设置"): "wenzi_miaobian" or "wenzi_wu_miaobian".
    QString TextOutlineSetting = QStringLiteral("wenzi_miaobian");
    // What the Lite edition's "开始制作相册" writes ("其它设置"): "DVD" (a DVD
    // video that can be converted afterwards) or "MP4" (an MP4 album at once).
    QString AlbumFormatSetting = QStringLiteral("DVD");
    // The video codec of an MP4 album, as last chosen in the size dialog:
    // "H.264" or "H.265".
    QString Mp4VideoCodecSetting = QStringLiteral("H.264");
    // The last album made: its frame size ("720x576") and the folder it was
    // written to; empty before the first.
    QString LastOutputSize;
    QString LastOutputFolder;
};

// The photo grid's cell size from Edit_xiangpian_Width and _Height; a side
// that is no positive number counts as 180.
QSize PhotoGridCellSize(const ProjectSettings &settings);

}  // namespace album
