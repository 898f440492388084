#pragma once

#include "core/project/Edition.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace album {

// The main window's commands.
enum class MainCommand {
    AddPhotos,          // "添加相片"
    AddMusic,           // "添加音乐"
    AddLyrics,          // "添加歌词"
    AlbumLength,        // "相册长度"
    Captions,           // "文字特效"
    PictureEffects,     // "画面特效"
    KaraokeSettings,    // "卡拉OK设置"
    CropPhotos,         // "相片剪裁"
    ManageTemplates,    // "模板管理"
    OtherSettings,      // "其它设置"
    OpeningVideo,       // "片头视频"
    CompanionSoftware,  // "歌词/图片/视频软件" ("赠送软件" in Lite, hidden)
    Vcd,                // "VCD"
    Svcd,               // "SVCD"
    Dvd,                // "DVD"
    Avi,                // "AVI"
    Mp4,                // "MP4" (Professional; the Lite album format "MP4高清视频" runs it too)
    PictureSequence,    // "序列图"
    Help,               // "帮助文件"
    MakeAlbum,          // "开始制作相册" (Lite)
};

struct MainCommandInfo {
    QString caption;
    QString hoverText;  // empty: the command shows no hint
    bool needsPhotos = false;
};

MainCommandInfo mainCommandInfo(MainCommand command, Edition edition);
// The commands of the edition's command row (Lite) or column (Professional), in order.
QVector<MainCommand> mainCommands(Edition edition);
// The photo count precondition: "没有添加相片文件！" when the album has none.
inline constexpr char kNoPhotosAddedMessage[] = "没有添加相片文件！";

// The three content areas.
enum class ContentArea { Photos, Music, Lyrics };

// The bottom bar's labels, left to right: six side by side, the last of
// them "相册向导" (Lite) or "网站模板" (Professional), and "预览相册" on its
// own at the bar's right end.
enum class BottomLabel { PhotoArea, MusicArea, LyricsArea, PhotoBrowser, Help, Last, AlbumPreview };
inline constexpr int kBottomLabelCount = 7;
struct BottomLabelInfo {
    QString caption;
    QString hoverText;
};
// The labels in BottomLabel order.
QVector<BottomLabelInfo> bottomLabels(Edition edition);

// The small buttons of an area, with their hover texts.
enum class AreaCommand {
    ShowTiles,        // "图标"
    ShowList,         // "列表"
    DeleteOne,        // "删除"
    DeleteAll,        // "全删"
    Bind,             // "绑定"
    Unbind,           // "解绑"
    UnbindAll,        // "全解绑"
    AutoBind,         // "自动绑"
    MusicPreview,     // "音乐预览"
    LyricsSettings,   // "歌词设置"
    LyricsPreview,    // "歌词预览"
    CropPhotos,       // "相片剪裁" (menu only)
    TemplatePreview,  // "预览效果" (menu only)
};
struct AreaCommandInfo {
    AreaCommand command;
    QString caption;
    QString hoverText;
};
QVector<AreaCommandInfo> areaButtons(ContentArea area);
// The context menu of an area: its entries in order; an entry with an empty
// caption is a separator.
QVector<AreaCommandInfo> areaMenu(ContentArea area);

// The title bar marks.
enum class TitleMark { Close, FullScreen, Restore, StartLayout };
QString titleMarkHoverText(TitleMark mark);

}  // namespace album
