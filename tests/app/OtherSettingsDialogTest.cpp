/*
 * Tests the settings dialog directly on a Project, without a main window. A test opens the dialog
 * through the fixture, clicks its radio buttons and reads the project's settings back as text. The
 * dialog writes into the project at each choice, so there is no confirming step and closing it
 * only has to leave the values alone. The fixture's `open` must be called before its `dialog` is
 * used, and may be called again to show the same project in a new dialog.
 */
#include "app/production/OtherSettingsDialog.h"

#include "DialogFit.h"
#include "app/frame/SkinMark.h"
#include "TestSupport.h"

#include "core/project/Project.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace album;

namespace {

struct OtherSettingsFixture {
    explicit OtherSettingsFixture(Edition edition = Edition::Professional) : project(edition, dir.path())
    {
        // Both values belong to the second button of their pair, so the opening test shows that
        // the dialog follows the project and does not simply check the first button. The other
        // settings keep what Project starts with.
        project.settings.Edit_VCDSVCDDVD_zhishi = QStringLiteral("NTSC");
        project.settings.PortraitCropSetting = QStringLiteral("竖照片使用模板特效默认效果");
    }
    // The dialog is shown without a modal loop, so the test goes on while it is open. A failed
    // assertion leaves only this function, not the calling test. On a second call the earlier
    // dialog is destroyed once the new one has been built.
    void open()
    {
        dialog = std::make_unique<OtherSettingsDialog>(project);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // With one button checked in each group this gives one text per group, in the order
    // findChildren returns the buttons, which the expected lists rely on.
    QStringList checkedTexts() const
    {
        QStringList texts;
        for (const QRadioButton *radio : dialog->findChildren<QRadioButton *>()) {
            if (radio->isChecked())
                texts.append(radio->text());
        }
        return texts;
    }
    // The order is fixed: system, quality, landscape, portrait, text outline. The expected lists
    // are compared position by position. The album format is left out, which lets the Lite test
    // check that choosing a format leaves these five alone.
    QStringList settings() const
    {
        const ProjectSettings &s = project.settings;
        return {s.Edit_VCDSVCDDVD_zhishi, s.Edit_huanmian_zhiliang, s.LandscapeCropSetting, s.PortraitCropSetting,
                s.TextOutlineSetting};
    }

    // The member order matters. `project` is constructed from `dir.path()`, so `dir` must come
    // first; `dialog` comes last so that it is destroyed while the project it works on still
    // exists.
    test::ProgramFolderFixture dir;
    Project project;
    std::unique_ptr<OtherSettingsDialog> dialog;
};

TEST(OtherSettingsDialogTest, OpeningShowsTheCurrentSettings)
{
    OtherSettingsFixture f;
    f.open();
    OtherSettingsDialog &dialog = *f.dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TForm17"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("其它设置"));
    EXPECT_EQ(dialog.size(), QSize(620, 420));

    QStringList titles;
    for (const QGroupBox *box : dialog.findChildren<QGroupBox *>())
        titles.append(box->title());
    EXPECT_EQ(titles, QStringList({QStringLiteral("电视制式"), QStringLiteral("画面质量"),
                                   QStringLiteral("导入照片时，对横照片的剪裁效果   (支持单张照片模板效果)"),
                                   QStringLiteral("导入照片时，对竖照片的剪裁效果   (支持单张照片模板效果)"),
                                   QStringLiteral("歌词、卡拉OK和字幕文字   (深色描边让文字在浅色画面上也看得清)")}));
    EXPECT_EQ(dialog.option(OtherSetting::LandscapeCrop, 0)->objectName(),
              QStringLiteral("suiRadioButton_hengzhaopian_quanping"));
    EXPECT_EQ(dialog.option(OtherSetting::PortraitCrop, 1)->objectName(),
              QStringLiteral("suiRadioButton_shuzhaopian_moren"));
    // Only the television system and the portrait crop were set by the fixture; the other three
    // texts are what a new Project leads to.
    EXPECT_EQ(f.checkedTexts(), QStringList({QStringLiteral("NTSC制式"), QStringLiteral("高清画质"),
                                             QStringLiteral("横照片剪裁成全屏效果"),
                                             QStringLiteral("竖照片使用模板特效默认效果"),
                                             QStringLiteral("文字加深色描边")}));
    EXPECT_EQ(dialog.option(OtherSetting::TextOutline, 1)->objectName(),
              QStringLiteral("suiRadioButton_wenzi_wu_miaobian"));
    EXPECT_EQ(dialog.closeButton()->text(), QStringLiteral("关闭"));
    EXPECT_TRUE(dialog.closeButton()->isDefault());
    // Opening writes nothing.
    EXPECT_EQ(f.settings(), QStringList({QStringLiteral("NTSC"), QStringLiteral("gaoqing_huazhi"),
                                         QStringLiteral("横照片剪裁成全屏效果"),
                                         QStringLiteral("竖照片使用模板特效默认效果"),
                                         QStringLiteral("wenzi_miaobian")}));
    test::expectWidgetsFit(dialog);
}

// Every click writes its setting at once, while the dialog stays open, and
// only that one: a crop option never changes the television system.
TEST(OtherSettingsDialogTest, EachChoiceTakesEffectAtOnce)
{
    OtherSettingsFixture f;
    f.open();
    // The rows build on each other and cannot be reordered freely, because `after` lists all five
    // settings following every click so far. For example, the third row sets "yiban_huazhi", which
    // the next two rows still expect until the sixth sets "gaoqing_huazhi" again.
    const struct {
        OtherSetting setting;
        int option;
        QStringList after;  // system, quality, landscape, portrait, text outline
    } clicks[] = {
        {OtherSetting::TelevisionSystem, 0,
         {"PAL", "gaoqing_huazhi", "横照片剪裁成全屏效果", "竖照片使用模板特效默认效果", "wenzi_miaobian"}},
        {OtherSetting::TelevisionSystem, 1,
         {"NTSC", "gaoqing_huazhi", "横照片剪裁成全屏效果", "竖照片使用模板特效默认效果", "wenzi_miaobian"}},
        {OtherSetting::PictureQuality, 0,
         {"NTSC", "yiban_huazhi", "横照片剪裁成全屏效果", "竖照片使用模板特效默认效果", "wenzi_miaobian"}},
        {OtherSetting::LandscapeCrop, 1,
         {"NTSC", "yiban_huazhi", "横照片剪裁成模板特效默认效果", "竖照片使用模板特效默认效果", "wenzi_miaobian"}},
        {OtherSetting::PortraitCrop, 0,
         {"NTSC", "yiban_huazhi", "横照片剪裁成模板特效默认效果", "竖照片剪裁成局部放大效果", "wenzi_miaobian"}},
        {OtherSetting::PictureQuality, 1,
         {"NTSC", "gaoqing_huazhi", "横照片剪裁成模板特效默认效果", "竖照片剪裁成局部放大效果", "wenzi_miaobian"}},
        {OtherSetting::LandscapeCrop, 0,
         {"NTSC", "gaoqing_huazhi", "横照片剪裁成全屏效果", "竖照片剪裁成局部放大效果", "wenzi_miaobian"}},
        {OtherSetting::TextOutline, 1,
         {"NTSC", "gaoqing_huazhi", "横照片剪裁成全屏效果", "竖照片剪裁成局部放大效果", "wenzi_wu_miaobian"}},
        {OtherSetting::TextOutline, 0,
         {"NTSC", "gaoqing_huazhi", "横照片剪裁成全屏效果", "竖照片剪裁成局部放大效果", "wenzi_miaobian"}},
    };
    for (const auto &c : clicks) {
        QRadioButton *radio = f.dialog->option(c.setting, c.option);
        SCOPED_TRACE(radio->text().toStdString());
        QTest::mouseClick(radio, Qt::LeftButton);
        EXPECT_TRUE(radio->isChecked());
        // The settings in this table have two options each, 0 and 1, so `1 - c.option` is the
        // other button of the pair.
        EXPECT_FALSE(f.dialog->option(c.setting, 1 - c.option)->isChecked()) << "only its own pair switches";
        EXPECT_EQ(f.settings(), c.after);
        EXPECT_TRUE(f.dialog->isVisible());
    }
    // The radio buttons of one group can also be moved through with the arrow keys.
    f.dialog->option(OtherSetting::TelevisionSystem, 1)->setFocus();
    // The table left the system at NTSC, option 1. The Left key moves to option 0 and checks it,
    // so PAL below shows that the keyboard stores a choice just as a click does.
    QTest::keyClick(f.dialog->option(OtherSetting::TelevisionSystem, 1), Qt::Key_Left);
    EXPECT_EQ(f.project.settings.Edit_VCDSVCDDVD_zhishi, QStringLiteral("PAL"));
    // `mid(1)` drops the television system, the one value the key was meant to change, and
    // compares the other four.
    EXPECT_EQ(f.settings().mid(1),
              QStringList({"gaoqing_huazhi", "横照片剪裁成全屏效果", "竖照片剪裁成局部放大效果", "wenzi_miaobian"}));
}

// The Lite dialog adds the album format under the other groups, taller so
// nothing is clipped; the Professional one has no such group.
TEST(OtherSettingsDialogTest, LiteAlbumFormatGroup)
{
    OtherSettingsFixture f(Edition::Lite);
    f.open();
    OtherSettingsDialog &dialog = *f.dialog;
    // 86 pixels taller than the 420 of the Professional dialog, at the same width.
    EXPECT_EQ(dialog.size(), QSize(620, 506));
    QGroupBox *format = dialog.group(OtherSetting::AlbumFormat);
    // A fatal check, since the lines below use the group's pointer.
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->title(), QStringLiteral("相册格式"));
    EXPECT_GT(format->y(), dialog.group(OtherSetting::TextOutline)->y());
    QRadioButton *dvd = dialog.option(OtherSetting::AlbumFormat, 0);
    QRadioButton *mp4 = dialog.option(OtherSetting::AlbumFormat, 1);
    EXPECT_EQ(dvd->text(), QStringLiteral("DVD视频（可转码）"));
    EXPECT_EQ(mp4->text(), QStringLiteral("MP4高清视频"));
    EXPECT_TRUE(dvd->isChecked());
    EXPECT_FALSE(mp4->isChecked());
    test::expectWidgetsFit(dialog);

    // Taken before the click, so the comparison afterwards shows that choosing a format touches no
    // other setting.
    const QStringList others = f.settings();
    QTest::mouseClick(mp4, Qt::LeftButton);
    EXPECT_EQ(f.project.settings.AlbumFormatSetting, QStringLiteral("MP4"));
    EXPECT_FALSE(dvd->isChecked());
    EXPECT_EQ(f.settings(), others);
    // Opened again, it shows the stored choice.
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    // This replaces the dialog object, so `dialog`, `dvd` and `mp4` refer to destroyed objects
    // from here on. Later lines must go through `f.dialog`.
    f.open();
    EXPECT_TRUE(f.dialog->option(OtherSetting::AlbumFormat, 1)->isChecked());
    QTest::mouseClick(f.dialog->option(OtherSetting::AlbumFormat, 0), Qt::LeftButton);
    EXPECT_EQ(f.project.settings.AlbumFormatSetting, QStringLiteral("DVD"));

    // The default edition is Professional. For a group that edition lacks, `group` and `option`
    // must return null, so callers have to check before using the result.
    OtherSettingsFixture pro;
    pro.open();
    EXPECT_EQ(pro.dialog->group(OtherSetting::AlbumFormat), nullptr);
    EXPECT_EQ(pro.dialog->option(OtherSetting::AlbumFormat, 1), nullptr);
}

TEST(OtherSettingsDialogTest, CloseButtonEnterEscapeAndTheCloseMarkClose)
{
    const struct {
        const char *name;
        std::function<void(OtherSettingsDialog &)> close;
    } ways[] = {
        {"关闭", [](OtherSettingsDialog &d) { QTest::mouseClick(d.closeButton(), Qt::LeftButton); }},
        {"Enter", [](OtherSettingsDialog &d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }},
        {"Escape", [](OtherSettingsDialog &d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }},
        {"close mark", [](OtherSettingsDialog &d) { QTest::mouseClick(d.closeMark(), Qt::LeftButton); }},
    };
    // Each way gets a new fixture, so neither a closed dialog nor a changed setting carries over
    // to the next.
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        OtherSettingsFixture f;
        f.open();
        // Quality starts at "gaoqing_huazhi", so this makes a real change that closing could lose.
        QTest::mouseClick(f.dialog->option(OtherSetting::PictureQuality, 0), Qt::LeftButton);
        // The Enter and Escape ways send their key to the focused widget, so it must exist. The
        // radio button does not use these keys, and they pass up to the dialog: Return presses the
        // default button, Escape rejects.
        ASSERT_NE(f.dialog->focusWidget(), nullptr);
        way.close(*f.dialog);
        // Closing only hides the dialog. The fixture still owns the object, so it can be asked
        // whether it is visible.
        EXPECT_FALSE(f.dialog->isVisible());
        // Closing, whichever way, keeps what was chosen.
        EXPECT_EQ(f.project.settings.Edit_huanmian_zhiliang, QStringLiteral("yiban_huazhi"));
    }
}

}  // namespace
