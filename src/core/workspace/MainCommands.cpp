/*
 * Holds the wording and the order of the main window's commands, bottom labels, area buttons, area
 * menus and title marks. Each function is a pure lookup by command, area, mark or edition, with no
 * state between calls. The lists fix what is offered and in which order, while the enum values
 * tell the caller what to run. The window layout counts and places commands from mainCommands(),
 * so a change to that list also moves rectangles.
 */
#include "core/workspace/MainCommands.h"

namespace album {

// The third value of an entry is needsPhotos; entries that leave it out keep the default false.
// The edition changes the wording of one command only, CompanionSoftware.
MainCommandInfo mainCommandInfo(MainCommand command, Edition edition)
{
    const bool lite = edition == Edition::Lite;
    switch (command) {
    case MainCommand::AddPhotos:
        return {QStringLiteral("添加相片"), QStringLiteral("支持多个相片文件一起添加使用")};
    case MainCommand::AddMusic:
        return {QStringLiteral("添加音乐"), QStringLiteral("支持多个音乐文件一起添加使用")};
    case MainCommand::AddLyrics:
        return {QStringLiteral("添加歌词"), QStringLiteral("支持多个歌词文件一起添加使用")};
    case MainCommand::AlbumLength:
        return {QStringLiteral("相册长度"), QStringLiteral("两种同步：以相册长度为准,以音乐长度为准")};
    case MainCommand::Captions:
        return {QStringLiteral("文字特效"),
                QStringLiteral("支持多条文字特效,支持指定时间显示,颜色,字体,大小,字型等设置")};
    case MainCommand::PictureEffects:
        return {QStringLiteral("画面特效"), QStringLiteral("支持多条画面特效,支持指定时间显示")};
    case MainCommand::KaraokeSettings:
        return {QStringLiteral("卡拉OK设置"), QString()};
    case MainCommand::CropPhotos:
        return {QStringLiteral("相片剪裁"), QStringLiteral("对相片剪裁处理,达到高清最佳显示效果"), true};
    case MainCommand::ManageTemplates:
        return {QStringLiteral("模板管理"),
                QStringLiteral("对模板进行了横照,竖照,单张,多张,全屏效果等更多分类,为相片更换模板或模板指定相片"), true};
    case MainCommand::OtherSettings:
        return {QStringLiteral("其它设置"), QStringLiteral("支持PAL,NTSC电视制式,画质效果支持一般画质,高清画质")};
    case MainCommand::OpeningVideo:
        return {QStringLiteral("片头视频"), QStringLiteral("添加片头视频文件,支持AVI格式的视频文件")};
    case MainCommand::CompanionSoftware:
        // The Lite caption is reached only by asking for this command directly, since
        // mainCommands() does not list it for Lite.
        return {lite ? QStringLiteral("赠送软件") : QStringLiteral("歌词/图片/视频软件"), QString()};
    case MainCommand::Vcd:
        return {QStringLiteral("VCD"), QStringLiteral("画面效果最高达到1280*720"), true};
    case MainCommand::Svcd:
        return {QStringLiteral("SVCD"), QStringLiteral("画面效果最高达到1280*720"), true};
    case MainCommand::Dvd:
        return {QStringLiteral("DVD"), QStringLiteral("画面效果最高达到1920*1080"), true};
    case MainCommand::Avi:
        return {QStringLiteral("AVI"), QStringLiteral("画面效果最高达到1920*1080"), true};
    case MainCommand::Mp4:
        return {QStringLiteral("MP4"), QStringLiteral("MP4高清视频：H.264编码，最高3840*2160，电脑、手机、电视都能播放"),
                true};
    case MainCommand::PictureSequence:
        return {QStringLiteral("序列图"),
                QStringLiteral("生成序列图片, 支持输出JPG,BMP,TGA,PCX, 画面效果最高达到1920*1080"), true};
    // The Help label in bottomLabels() repeats both texts, so change them together. Lite offers
    // help through that label alone, as its command list has no Help.
    case MainCommand::Help:
        return {QStringLiteral("帮助文件"), QStringLiteral("此软件的使用帮助文件")};
    case MainCommand::MakeAlbum:
        return {QStringLiteral("开始制作相册"),
                QStringLiteral("生成视频相册：支持转码为 MP4，MOV，AVI，FLV，F4V，DVD 视频相册")};
    }
    // Reached only by a value outside the enum. The switch has no default, so that a compiler can
    // warn when a new command lacks its case.
    return {};
}

// The position in the list matters, not the enum order: commandRects() returns one rectangle per
// entry in the same order, and callers pair them by index.
QVector<MainCommand> mainCommands(Edition edition)
{
    using C = MainCommand;
    // MakeAlbum has to stay last, because the Lite row stretches its last command to the window's
    // right edge. An added command also leaves less width for each of the others.
    if (edition == Edition::Lite)
        return {C::AddPhotos, C::AddMusic,   C::AddLyrics,     C::AlbumLength, C::Captions,
                C::CropPhotos, C::ManageTemplates, C::OtherSettings, C::MakeAlbum};
    // Every entry adds a row to the column; on a window too low for all of them the layout closes
    // the rows up. MakeAlbum is absent here, and the output formats have commands of their own
    // instead.
    return {C::AddPhotos,         C::AddMusic, C::AddLyrics, C::AlbumLength, C::Captions,       C::PictureEffects,
            C::KaraokeSettings,   C::CropPhotos, C::ManageTemplates, C::OtherSettings, C::OpeningVideo,
            C::CompanionSoftware, C::Vcd,      C::Svcd,      C::Dvd,         C::Avi,            C::Mp4,
            C::PictureSequence,   C::Help};
}

// An entry's index is its BottomLabel value, so the order must follow that enum and the count must
// stay at kBottomLabelCount. arrangeMainWindow() appends its label rectangles in the same order,
// six side by side and then the album preview. The editions differ in the first three captions and
// in the whole sixth entry, never in the number of entries.
QVector<BottomLabelInfo> bottomLabels(Edition edition)
{
    const bool lite = edition == Edition::Lite;
    return {
        {lite ? QStringLiteral("相片图标") : QStringLiteral("相片区域"), QStringLiteral("显示相片文件的缩略图区域")},
        {lite ? QStringLiteral("音乐图标") : QStringLiteral("音乐区域"), QStringLiteral("显示音乐文件的缩略图区域")},
        {lite ? QStringLiteral("歌词图标") : QStringLiteral("歌词区域"), QStringLiteral("显示歌词文件的缩略图区域")},
        {QStringLiteral("大图片浏览"), QStringLiteral("使用大图片浏览")},
        {QStringLiteral("帮助文件"), QStringLiteral("此软件的使用帮助文件")},
        lite ? BottomLabelInfo{QStringLiteral("相册向导"),
                               QStringLiteral("相册向导：四个步骤制作相册。支持转码为 MP4，MOV，AVI，FLV，F4V，DVD 视频相册")}
             : BottomLabelInfo{QStringLiteral("网站模板"), QStringLiteral("打开此软件的网站模板页面")},
        {QStringLiteral("预览相册"), QStringLiteral("预览相册：按制作出来的样子播放整个相册，带音乐（F5）")},
    };
}

// Buttons come in display order, which differs from the order in areaMenu(). Match the two by
// their command, not by index.
QVector<AreaCommandInfo> areaButtons(ContentArea area)
{
    using A = AreaCommand;
    switch (area) {
    // Photos have nothing to bind, so this area gets only the four view and delete commands that
    // the other areas start with too.
    case ContentArea::Photos:
        return {{A::ShowTiles, QStringLiteral("图标"), QStringLiteral("相片缩略图")},
                {A::ShowList, QStringLiteral("列表"), QStringLiteral("相片列表")},
                {A::DeleteOne, QStringLiteral("删除"), QStringLiteral("删除单个相片")},
                {A::DeleteAll, QStringLiteral("全删"), QStringLiteral("删除全部相片")}};
    case ContentArea::Music:
        return {{A::ShowTiles, QStringLiteral("图标"), QStringLiteral("音乐缩略图")},
                {A::ShowList, QStringLiteral("列表"), QStringLiteral("音乐列表")},
                {A::DeleteOne, QStringLiteral("删除"), QStringLiteral("删除单个音乐")},
                {A::DeleteAll, QStringLiteral("全删"), QStringLiteral("删除全部音乐")},
                {A::Bind, QStringLiteral("绑定"), QStringLiteral("绑定歌词文件")},
                {A::Unbind, QStringLiteral("解绑"), QStringLiteral("解除绑定的歌词文件")},
                {A::UnbindAll, QStringLiteral("全解绑"), QStringLiteral("解除全部绑定的歌词文件")},
                {A::AutoBind, QStringLiteral("自动绑"), QStringLiteral("自动绑定全部歌词文件")},
                {A::MusicPreview, QStringLiteral("音乐预览"), QStringLiteral("预览音乐文件")}};
    // Bind, Unbind, UnbindAll and AutoBind are the same commands as in the music area, seen from
    // the other side: there the hover text speaks of lyrics files, here of music files. Whoever
    // handles them must therefore know which area the button belongs to.
    case ContentArea::Lyrics:
        return {{A::ShowTiles, QStringLiteral("图标"), QStringLiteral("歌词缩略图")},
                {A::ShowList, QStringLiteral("列表"), QStringLiteral("歌词列表")},
                {A::DeleteOne, QStringLiteral("删除"), QStringLiteral("删除单个歌词")},
                {A::DeleteAll, QStringLiteral("全删"), QStringLiteral("删除全部歌词")},
                {A::Bind, QStringLiteral("绑定"), QStringLiteral("绑定音乐文件")},
                {A::Unbind, QStringLiteral("解绑"), QStringLiteral("解除绑定的音乐文件")},
                {A::UnbindAll, QStringLiteral("全解绑"), QStringLiteral("解除全部绑定的音乐文件")},
                {A::AutoBind, QStringLiteral("自动绑"), QStringLiteral("自动绑定全部音乐文件")},
                {A::LyricsSettings, QStringLiteral("歌词设置"),
                 QStringLiteral("对歌词进行设置,例如:歌词位置,大小,颜色,类型等等")},
                {A::LyricsPreview, QStringLiteral("歌词预览"), QStringLiteral("预览歌词文件")}};
    }
    return {};
}

// Offers the commands of areaButtons() grouped by separators and under captions of their own; the
// photo menu adds two that have no button. Hover texts stay empty here.
QVector<AreaCommandInfo> areaMenu(ContentArea area)
{
    using A = AreaCommand;
    // AreaCommand has no value for "nothing", so a separator carries ShowTiles as a filler. Test
    // the caption before using the command, or a separator would act as a switch to tiles.
    const AreaCommandInfo separator{A::ShowTiles, QString(), QString()};
    switch (area) {
    // CropPhotos and TemplatePreview appear in this menu only, so dropping them here would leave
    // no area entry for them.
    case ContentArea::Photos:
        return {{A::DeleteOne, QStringLiteral("删除相片"), {}},
                {A::DeleteAll, QStringLiteral("全部删除"), {}},
                separator,
                {A::CropPhotos, QStringLiteral("相片剪裁"), {}},
                separator,
                {A::ShowTiles, QStringLiteral("图标格式"), {}},
                {A::ShowList, QStringLiteral("列表格式"), {}},
                separator,
                {A::TemplatePreview, QStringLiteral("预览效果"), {}}};
    case ContentArea::Music:
        return {{A::DeleteOne, QStringLiteral("删除音乐"), {}},
                {A::DeleteAll, QStringLiteral("全部删除"), {}},
                separator,
                {A::Bind, QStringLiteral("手动绑定"), {}},
                {A::AutoBind, QStringLiteral("自动绑定"), {}},
                separator,
                {A::Unbind, QStringLiteral("手动解绑"), {}},
                {A::UnbindAll, QStringLiteral("全部解绑"), {}},
                separator,
                {A::ShowTiles, QStringLiteral("图标格式"), {}},
                {A::ShowList, QStringLiteral("列表格式"), {}},
                separator,
                {A::MusicPreview, QStringLiteral("音乐预览"), {}}};
    // The music menu's layout with one more group for LyricsSettings: ten commands and five
    // separators, so fifteen entries in all.
    case ContentArea::Lyrics:
        return {{A::DeleteOne, QStringLiteral("删除歌词"), {}},
                {A::DeleteAll, QStringLiteral("全部删除"), {}},
                separator,
                {A::Bind, QStringLiteral("手动绑定"), {}},
                {A::AutoBind, QStringLiteral("自动绑定"), {}},
                separator,
                {A::Unbind, QStringLiteral("手动解绑"), {}},
                {A::UnbindAll, QStringLiteral("全部解绑"), {}},
                separator,
                {A::ShowTiles, QStringLiteral("图标格式"), {}},
                {A::ShowList, QStringLiteral("列表格式"), {}},
                separator,
                {A::LyricsSettings, QStringLiteral("歌词设置"), {}},
                separator,
                {A::LyricsPreview, QStringLiteral("歌词预览"), {}}};
    }
    return {};
}

// The wording is the same in both editions, so no edition is passed. A value outside the enum
// gives an empty text.
QString titleMarkHoverText(TitleMark mark)
{
    switch (mark) {
    case TitleMark::Close:
        return QStringLiteral("退出软件");
    case TitleMark::FullScreen:
        return QStringLiteral("全屏");
    case TitleMark::Restore:
        return QStringLiteral("窗体放大");
    case TitleMark::StartLayout:
        return QStringLiteral("启动窗体");
    }
    return {};
}

}  // namespace album
