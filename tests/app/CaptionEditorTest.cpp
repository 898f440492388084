// "文字特效" through the main window: adding with its checks, the copy back
// on closing, the animated preview and drag reordering of the list.

#include "DialogFit.h"
#include "WidgetInput.h"
#include "WindowTestSupport.h"

#include "app/effects/CaptionEditorDialog.h"
#include "app/effects/CaptionPreviewArea.h"
#include "app/effects/CaptionTableView.h"

#include "core/effects/CaptionLabel.h"
#include "core/project/TableColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// The editor open over a Professional main window, driven by `script` and
// closed with "返     回" when the script is done.
class CaptionEditorTest : public ::testing::Test {
protected:
    void runEditor(const std::function<void(CaptionEditorDialog &)> &script)
    {
        bool ran = false;
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *editor = qobject_cast<CaptionEditorDialog *>(modal);
            if (!editor || ran)
                return false;
            ran = true;
            // No real waits: every tick runs as soon as the event loop turns.
            editor->setTimings({0, 0});
            script(*editor);
            if (editor->isVisible())
                QTest::mouseClick(editor->backButton(), Qt::LeftButton);
            return true;
        });
        m_answerer = &answerer;
        click(f.window->commandButton(MainCommand::Captions));
        m_answerer = nullptr;
        // The editor outlives this answerer: a call the answerer queued for it
        // (it queues another after answering a message box) must reach it
        // while it lives.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(answerer.otherWindows.contains(QStringLiteral("TForm3")));
    }
    // Messages shown since the editor opened.
    QStringList messages() const { return m_answerer ? m_answerer->messages : QStringList(); }

    // Adds a caption with `text` starting at "00:00" on motion entry `entry`.
    static void addCaption(CaptionEditorDialog &editor, const QString &text, int entry = 2)
    {
        typeInto(editor.textEdit(), text);
        editor.minutePicker()->setCurrentIndex(0);
        editor.secondPicker()->setCurrentIndex(0);
        editor.motionPicker()->setCurrentIndex(entry - 1);
        click(editor.addButton());
    }

    MainWindowFixture f{Edition::Professional};

private:
    ModalAnswerer *m_answerer = nullptr;
};

TEST_F(CaptionEditorTest, EachCheckRefusesOnceThenTheCaptionIsListedAndCopiedBackOnClosing)
{
    // Each case breaks one input of an otherwise valid caption.
    const struct {
        const char *what;
        std::function<void(CaptionEditorDialog &)> spoil;
        const char *message;
    } refusals[] = {
        {"empty text", [](CaptionEditorDialog &e) { typeInto(e.textEdit(), QString()); }, "没有输入文字内容！"},
        {"no minute", [](CaptionEditorDialog &e) { typeInto(e.minutePicker()->lineEdit(), QString()); },
         "(文字出现时间)不能为空！"},
        {"no second", [](CaptionEditorDialog &e) { typeInto(e.secondPicker()->lineEdit(), QStringLiteral("7")); },
         "(文字出现时间)不能为空！"},
        {"no motion", [](CaptionEditorDialog &e) { typeInto(e.motionPicker()->lineEdit(), QString()); },
         "(文字特效)不能为空！"},
        {"no font", [](CaptionEditorDialog &e) { typeInto(e.fontPicker()->lineEdit(), QString()); },
         "(文字字体)不能为空！"},
        {"no size", [](CaptionEditorDialog &e) { typeInto(e.sizePicker()->lineEdit(), QStringLiteral("99")); },
         "(文字大小)不能为空！"},
    };
    QStringList expected;
    runEditor([&](CaptionEditorDialog &editor) {
        expectWidgetsFit(editor);
        // Opening shows the defaults; the live sample shows the input.
        EXPECT_EQ(editor.textEdit()->text(), QStringLiteral("此处输入文字"));
        EXPECT_EQ(editor.minutePicker()->currentText(), QStringLiteral("00  分"));
        EXPECT_EQ(editor.motionPicker()->count(), 30);
        EXPECT_EQ(editor.motionPicker()->currentText(), QStringLiteral("从左上向右下"));
        EXPECT_EQ(editor.colourPicker()->currentText(), QStringLiteral("clWhite"));
        EXPECT_EQ(editor.fontPicker()->currentText(), QStringLiteral("黑体"));
        EXPECT_EQ(editor.sizePicker()->currentText(), QStringLiteral("10"));
        EXPECT_EQ(editor.sample()->text(), QStringLiteral("此处输入文字"));
        EXPECT_EQ(editor.sample()->pos(), QPoint(8, 16));
        EXPECT_EQ(editor.previewArea()->size(), QSize(513, 289));

        for (const auto &refusal : refusals) {
            SCOPED_TRACE(refusal.what);
            editor.prepareToOpen();
            refusal.spoil(editor);
            click(editor.addButton());
            expected << QString::fromUtf8(refusal.message);
            EXPECT_EQ(messages(), expected);
            EXPECT_EQ(editor.captions().rowCount(), 0);
        }

        // A valid caption: typed, chosen and styled through the inputs.
        editor.prepareToOpen();
        typeInto(editor.textEdit(), QStringLiteral("生日快乐"));
        editor.secondPicker()->setCurrentIndex(10);
        editor.motionPicker()->setCurrentIndex(1);
        editor.colourPicker()->setCurrentText(QStringLiteral("clYellow"));
        editor.sizePicker()->setCurrentText(QStringLiteral("20"));
        click(editor.boldBox());
        // The live sample follows every change at once.
        EXPECT_EQ(editor.sample()->text(), QStringLiteral("生日快乐"));
        EXPECT_TRUE(editor.sample()->font().bold());
        EXPECT_TRUE(editor.sample()->styleSheet().contains(QLatin1String("#ffff00")));
        click(editor.addButton());
        EXPECT_EQ(messages(), expected);
        ASSERT_EQ(editor.captions().rowCount(), 1);
        const QAbstractItemModel *list = editor.list()->model();
        ASSERT_EQ(list->rowCount(), 1);
        QStringList shown;
        for (int column = 0; column < list->columnCount(); ++column)
            shown << list->index(0, column).data().toString();
        EXPECT_EQ(shown, (QStringList{"生日快乐", "00:10", "从左下到右下", "clYellow", "黑体", "20", "粗体", "无", "无"}));

        // Enter presses "添加特效". A typed font family that is not installed
        // here is kept as typed: the screen the album plays on may have it.
        typeInto(editor.fontPicker()->lineEdit(), QStringLiteral("方正舒体"));
        typeInto(editor.textEdit(), QStringLiteral("第二条"));
        QTest::keyClick(editor.textEdit(), Qt::Key_Return);
        EXPECT_EQ(editor.captions().rowCount(), 2);
    });

    // Closing copied every row, all fifteen fields, into the main window.
    const Table &main = f.window->project().CaptionTable;
    ASSERT_EQ(main.rowCount(), 2);
    EXPECT_EQ(main.row(0), (QStringList{"生日快乐", "00:10", "暂无", "tingzhi", "congzuoxiangyou", "0", "256",
                                        "从左下到右下", "clYellow", "黑体", "20", "cuti", "0", "0", "65535"}));
    EXPECT_EQ(main.cell(1, CaptionCol::Text), QStringLiteral("第二条"));
    EXPECT_EQ(main.cell(1, CaptionCol::FontName), QStringLiteral("方正舒体"));

    // Reopened: the captions are still there, the inputs back at their
    // defaults but bold as it was; a deletion closed with Escape is copied too.
    runEditor([&](CaptionEditorDialog &editor) {
        EXPECT_EQ(editor.captions().rowCount(), 2);
        EXPECT_EQ(editor.textEdit()->text(), QStringLiteral("此处输入文字"));
        EXPECT_EQ(editor.sizePicker()->currentText(), QStringLiteral("10"));
        EXPECT_TRUE(editor.boldBox()->isChecked());
        click(editor.defaultButton(CaptionEditorDialog::DefaultButton::Styles));
        EXPECT_FALSE(editor.boldBox()->isChecked());

        click(editor.deleteButton());
        EXPECT_EQ(messages(), QStringList{QStringLiteral("没有选中已添加的特效！")});
        editor.list()->selectRows(0, 1);
        click(editor.deleteButton());
        ASSERT_EQ(editor.captions().rowCount(), 1);
        EXPECT_EQ(editor.list()->model()->index(0, 0).data().toString(), QStringLiteral("第二条"));
        QTest::keyClick(&editor, Qt::Key_Escape);
    });
    ASSERT_EQ(main.rowCount(), 1);
    EXPECT_EQ(main.cell(0, CaptionCol::Text), QStringLiteral("第二条"));
    runEditor([&](CaptionEditorDialog &editor) { click(editor.deleteAllButton()); });
    EXPECT_TRUE(main.isEmpty());
}

TEST_F(CaptionEditorTest, PreviewMovesTheCaptionThreePixelsATickAndStopsByItself)
{
    runEditor([&](CaptionEditorDialog &editor) {
        click(editor.previewAllButton());
        EXPECT_EQ(messages(), QStringList{QStringLiteral("没有添加文字特效!")});

        // Left to right at y 256 from 00:00: it leaves the 513-pixel area by itself.
        addCaption(editor, QStringLiteral("向右"), 2);
        editor.list()->clearSelection();
        click(editor.previewOneButton());
        EXPECT_EQ(messages(),
                  (QStringList{QStringLiteral("没有添加文字特效!"), QStringLiteral("没有选中已添加的特效！")}));

        QList<QPoint> positions;
        QStringList clocks;
        QObject::connect(&editor, &CaptionEditorDialog::previewTicked, &editor, [&] {
            clocks << editor.clockLabel()->text();
            if (editor.preview().running())
                positions << editor.preview().labels().at(0).position;
        });
        editor.list()->selectRows(0, 1);
        click(editor.previewOneButton());
        EXPECT_TRUE(editor.preview().running());
        // Previewing: only "停止预览" and "返     回" stay enabled, the live sample hides.
        for (QWidget *widget : editor.editingWidgets())
            EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
        EXPECT_TRUE(editor.stopButton()->isEnabled());
        EXPECT_TRUE(editor.backButton()->isEnabled());
        EXPECT_FALSE(editor.sample()->isVisible());

        ASSERT_TRUE(waitFor([&] { return !editor.preview().running(); }));
        ASSERT_GT(positions.size(), 100);
        const int width = makeCaptionLabel(editor.captions().row(0), 10).size.width();
        EXPECT_EQ(positions.first(), QPoint(-width + 3, 256));
        for (int i = 1; i < positions.size(); ++i)
            ASSERT_EQ(positions[i] - positions[i - 1], QPoint(3, 0)) << i;
        EXPECT_LE(positions.last().x(), 513);
        // The last tick carried it past the right edge: one tick more than the positions kept.
        EXPECT_EQ(clocks.size(), positions.size() + 1);
        EXPECT_GT(positions.last().x() + 3, 513);
        // The preview clock counts 25 ticks to the second.
        EXPECT_EQ(clocks.value(23), QStringLiteral("00:00"));
        EXPECT_EQ(clocks.value(24), QStringLiteral("00:01"));

        // Ended by itself: editing again, the clock back at 00:00, the caption stopped.
        for (QWidget *widget : editor.editingWidgets())
            EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
        EXPECT_TRUE(editor.sample()->isVisible());
        EXPECT_EQ(editor.clockLabel()->text(), QStringLiteral("00:00"));
        EXPECT_EQ(editor.captions().cell(0, CaptionCol::Running), QStringLiteral("tingzhi"));
        EXPECT_FALSE(editor.previewTimer()->isActive());

        // "停止预览" ends a preview at once; a right-to-left caption never ends by itself.
        addCaption(editor, QStringLiteral("向左"), 4);
        click(editor.previewAllButton());
        ASSERT_TRUE(waitFor([&] { return editor.preview().tickCount() >= 300; }));
        EXPECT_EQ(editor.captions().cell(1, CaptionCol::Running), QStringLiteral("qidong"));
        click(editor.stopButton());
        EXPECT_FALSE(editor.preview().running());
        EXPECT_EQ(editor.preview().tickCount(), 0);
        EXPECT_TRUE(editor.addButton()->isEnabled());

        // Closing in the middle of a preview stops it.
        click(editor.previewAllButton());
        ASSERT_TRUE(waitFor([&] { return editor.preview().tickCount() >= 5; }));
        QTest::keyClick(&editor, Qt::Key_Escape);
        EXPECT_FALSE(editor.preview().running());
        EXPECT_FALSE(editor.previewTimer()->isActive());
    });
    const Table &main = f.window->project().CaptionTable;
    ASSERT_EQ(main.rowCount(), 2);
    EXPECT_EQ(main.cell(1, CaptionCol::Running), QStringLiteral("tingzhi"));
}

TEST_F(CaptionEditorTest, DraggingSelectedRowsDropsThemBeforeTheRowUnderThePointer)
{
    runEditor([&](CaptionEditorDialog &editor) {
        for (const char *text : {"A", "B", "C", "D", "E"})
            addCaption(editor, QLatin1String(text));
        CaptionTableView *list = editor.list();
        QWidget *rows = list->viewport();
        auto at = [&](int row) { return list->visualRect(list->model()->index(row, 0)).center(); };
        auto order = [&] {
            QString letters;
            for (const QStringList &row : editor.captions().rows())
                letters += row[CaptionCol::Text];
            return letters;
        };

        // Rows 0 and 3 selected, on both sides of row 2, the drop row.
        QTest::mouseClick(rows, Qt::LeftButton, {}, at(0));
        QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, at(3));
        ASSERT_EQ(list->selectedRowNumbers(), (QList<int>{0, 3}));
        QTest::mousePress(rows, Qt::LeftButton, {}, at(0));
        EXPECT_EQ(list->drag().state(), QStringLiteral("anxia"));
        EXPECT_EQ(list->selectedRowNumbers(), (QList<int>{0, 3}));  // the press keeps both
        QTest::mouseMove(rows, at(1));
        QTest::mouseMove(rows, at(2));
        // The strip carries both rows under the pointer.
        ASSERT_TRUE(list->strip()->isVisible());
        EXPECT_EQ(list->strip()->geometry(),
                  QRect(list->x() + 10, rows->mapTo(list->parentWidget(), at(2)).y() + 2, list->width() - 30, 34));
        EXPECT_TRUE(list->strip()->text().startsWith(QLatin1String("A")));
        QTest::mouseRelease(rows, Qt::LeftButton, {}, at(2));
        EXPECT_FALSE(list->strip()->isVisible());
        EXPECT_EQ(list->drag().state(), QStringLiteral("songkai"));
        EXPECT_EQ(order(), QStringLiteral("BADCE"));
        // The list follows, with the moved rows still selected.
        EXPECT_EQ(list->model()->index(1, 0).data().toString(), QStringLiteral("A"));
        EXPECT_EQ(list->selectedRowNumbers(), (QList<int>{1, 2}));

        // Below the last row they go to the end, in their order.
        QTest::mousePress(rows, Qt::LeftButton, {}, at(1));
        QTest::mouseMove(rows, at(4));
        const QPoint belowLast = at(4) + QPoint(0, 3 * list->rowHeight(4));
        QTest::mouseMove(rows, belowLast);
        QTest::mouseRelease(rows, Qt::LeftButton, {}, belowLast);
        EXPECT_EQ(order(), QStringLiteral("BCEAD"));

        // A drag that leaves the list over its header moves nothing.
        QTest::mousePress(rows, Qt::LeftButton, {}, at(3));
        QTest::mouseMove(rows, at(1));
        QTest::mouseMove(rows, QPoint(at(1).x(), -5));
        EXPECT_FALSE(list->strip()->isVisible());
        EXPECT_EQ(list->drag().state(), QStringLiteral("songkai"));
        QTest::mouseMove(rows, at(0));
        QTest::mouseRelease(rows, Qt::LeftButton, {}, at(0));
        EXPECT_EQ(order(), QStringLiteral("BCEAD"));

        // Released where it began: nothing moves, and that row alone is selected.
        list->selectRows(3, 2);
        QTest::mousePress(rows, Qt::LeftButton, {}, at(4));
        QTest::mouseRelease(rows, Qt::LeftButton, {}, at(4));
        EXPECT_EQ(order(), QStringLiteral("BCEAD"));
        EXPECT_EQ(list->selectedRowNumbers(), QList<int>{4});
    });
    // The main window has the new order.
    const Table &main = f.window->project().CaptionTable;
    ASSERT_EQ(main.rowCount(), 5);
    EXPECT_EQ(main.cell(0, CaptionCol::Text), QStringLiteral("B"));
    EXPECT_EQ(main.cell(4, CaptionCol::Text), QStringLiteral("D"));
}

}  // namespace
