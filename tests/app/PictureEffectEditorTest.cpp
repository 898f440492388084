// "画面特效" through the main window: adding and deleting effects, the
// decoration preview, and the copy into the project on closing.

#include "DialogFit.h"
#include "WidgetInput.h"
#include "WindowTestSupport.h"

#include "app/effects/PictureEffectEditorDialog.h"
#include "app/effects/PictureEffectPreviewArea.h"

#include "core/effects/Decorations.h"
#include "core/project/TableColumns.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

QStringList listRow(const QTableView *list, int row)
{
    QStringList cells;
    for (int column = 0; column < list->model()->columnCount(); ++column)
        cells << list->model()->index(row, column).data().toString();
    return cells;
}

void chooseDecoration(PictureEffectEditorDialog &editor, int number)
{
    QListWidget *strip = editor.decorationStrip();
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualItemRect(strip->item(number - 1)).center());
}

// What the user does in the editor, answered messages going to `answerer`.
void addDeleteAndPreview(PictureEffectEditorDialog &editor, const ModalAnswerer &answerer)
{
    editor.setFrameInterval(0);
    expectWidgetsFit(editor);
    EXPECT_EQ(editor.size(), QSize(761, 571));
    // The strip shows every shipped decoration with its picture.
    const QList<Decoration> decorations = shippedDecorations();
    ASSERT_EQ(editor.decorationStrip()->count(), decorations.size());
    for (int i = 0; i < decorations.size(); ++i) {
        EXPECT_EQ(editor.decorationStrip()->item(i)->text(), decorations[i].title);
        EXPECT_FALSE(editor.decorationStrip()->item(i)->icon().isNull());
    }
    EXPECT_EQ(editor.motionPicker()->count(), 4);
    EXPECT_FALSE(editor.previewArea()->playing());

    // Nothing chosen to show.
    click(editor.addButton());
    click(editor.previewButton());
    EXPECT_EQ(answerer.messages,
              (QStringList{QStringLiteral("(装饰图片)不能为空！"), QStringLiteral("(装饰图片)不能为空！")}));

    // Choosing the stars plays them over the sample picture, falling once
    // "下落" is chosen: from above the picture, further down every frame.
    chooseDecoration(editor, 5);
    PictureEffectPreviewArea *preview = editor.previewArea();
    EXPECT_TRUE(preview->playing());
    editor.motionPicker()->setCurrentIndex(1);
    EXPECT_EQ(preview->frames(), 0);
    EXPECT_LT(preview->decorationRect().top(), 0);
    QList<int> tops;
    const QMetaObject::Connection watching =
        QObject::connect(preview, &PictureEffectPreviewArea::frameShown, preview, [&](long long frame) {
            // Forty frames in a row, however many more play before the wait looks.
            if (frame >= 10 && preview->decorationShown() && tops.size() < 40)
                tops << preview->decorationRect().top();
        });
    ASSERT_TRUE(waitFor([&] { return tops.size() >= 40; }));
    QObject::disconnect(watching);
    // One pixel a frame in a 216-line picture; past the bottom it starts again above.
    int down = 0;
    for (int i = 1; i < tops.size(); ++i) {
        const int step = tops[i] - tops[i - 1];
        EXPECT_TRUE(step == 1 || tops[i] < 0) << i << ": " << tops[i - 1] << " to " << tops[i];
        down += step == 1 ? 1 : 0;
    }
    EXPECT_GE(down, int(tops.size()) - 2);
    EXPECT_EQ(preview->decorationRect().size(), decorationSizeInFrame(false, preview->size()));
    click(editor.stopButton());
    EXPECT_FALSE(preview->playing());
    EXPECT_FALSE(preview->decorationShown());
    click(editor.previewButton());
    EXPECT_TRUE(preview->playing());

    // An end before the start is refused; then the effect is added.
    editor.startSecondPicker()->setCurrentText(QStringLiteral("10  秒"));
    editor.endSecondPicker()->setCurrentText(QStringLiteral("05  秒"));
    click(editor.addButton());
    EXPECT_EQ(answerer.messages.last(), QStringLiteral("(画面结束时间)必须晚于(画面出现时间)！"));
    typeInto(editor.endSecondPicker()->lineEdit(), QStringLiteral("2"));
    click(editor.addButton());
    EXPECT_EQ(answerer.messages.last(), QStringLiteral("(画面结束时间)不正确！"));
    EXPECT_TRUE(editor.effects().isEmpty());
    editor.endSecondPicker()->setCurrentText(QStringLiteral("20  秒"));
    click(editor.addButton());
    ASSERT_EQ(editor.effects().rowCount(), 1);
    EXPECT_EQ(listRow(editor.list(), 0), (QStringList{"00:10", "00:20", "星星", "下落", "250"}));

    // Two more; delete the first selected, refuse with none selected, delete all.
    chooseDecoration(editor, 1);
    editor.motionPicker()->setCurrentIndex(0);
    click(editor.addButton());
    chooseDecoration(editor, 6);
    editor.motionPicker()->setCurrentIndex(2);
    QTest::keyClick(&editor, Qt::Key_Return);  // Enter adds as well
    ASSERT_EQ(editor.effects().rowCount(), 3);
    editor.list()->selectRow(0);
    click(editor.deleteButton());
    ASSERT_EQ(editor.effects().rowCount(), 2);
    EXPECT_EQ(listRow(editor.list(), 0).mid(2, 2), (QStringList{"相框", "静止"}));
    editor.list()->clearSelection();
    const int before = int(answerer.messages.size());
    click(editor.deleteButton());
    EXPECT_EQ(answerer.messages.mid(before), QStringList{QStringLiteral("没有选中已添加的特效！")});
    EXPECT_EQ(editor.effects().rowCount(), 2);
    click(editor.deleteAllButton());
    EXPECT_TRUE(editor.effects().isEmpty());
    EXPECT_EQ(editor.list()->model()->rowCount(), 0);

    // The balloons rising from 00:00 to 00:03 stay.
    editor.startSecondPicker()->setCurrentText(QStringLiteral("00  秒"));
    editor.endSecondPicker()->setCurrentText(QStringLiteral("03  秒"));
    click(editor.addButton());
    click(editor.backButton());
    EXPECT_FALSE(preview->playing());
}

TEST(PictureEffectEditorTest, EffectsAreAddedAndDeletedThroughTheWindowAndThePreviewPlays)
{
    MainWindowFixture f(Edition::Professional);
    bool ran = false;
    ModalAnswerer *answerer = nullptr;
    ModalAnswerer answering([&](QWidget *modal) {
        auto *editor = qobject_cast<PictureEffectEditorDialog *>(modal);
        if (!editor || ran)
            return false;
        ran = true;
        addDeleteAndPreview(*editor, *answerer);
        if (editor->isVisible())
            editor->reject();
        return true;
    });
    answerer = &answering;
    click(f.window->commandButton(MainCommand::PictureEffects));
    ASSERT_TRUE(ran);
    EXPECT_TRUE(answering.otherWindows.contains(QStringLiteral("TForm4")));
    const Table &effects = f.window->project().PictureEffectTable;
    ASSERT_EQ(effects.rowCount(), 1);
    EXPECT_EQ(effects.row(0), (QStringList{"75", "00:00", "00:03", "tingzhi", "shangpiao", "6"}));

    // Reopened, the editor shows the project's effects; Escape keeps them too.
    bool reopened = false;
    ModalAnswerer again([&](QWidget *modal) {
        auto *editor = qobject_cast<PictureEffectEditorDialog *>(modal);
        if (!editor || reopened)
            return false;
        reopened = true;
        EXPECT_EQ(editor->list()->model()->rowCount(), 1);
        EXPECT_EQ(listRow(editor->list(), 0).mid(2, 2), (QStringList{"气球", "上飘"}));
        QTest::keyClick(editor, Qt::Key_Escape);
        return true;
    });
    click(f.window->commandButton(MainCommand::PictureEffects));
    EXPECT_TRUE(reopened);
    EXPECT_EQ(effects.rowCount(), 1);
}

}  // namespace
