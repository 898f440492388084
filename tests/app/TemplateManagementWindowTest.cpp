/*
 * Changes the template of one imported photo through the management dialog and checks what that
 * did to the album. The fixture imports three photos by way of the main window's command, then the
 * test clicks the command that opens the dialog. A handler given to ModalAnswerer works the dialog
 * while that click is still being handled, and passes its findings out through captured locals.
 * When the dialog has closed, the photo table, the instance's movie and its slot picture are
 * compared with the chosen template.
 */
#include "WindowTestSupport.h"

#include "app/photos/TemplateManagementDialog.h"
#include "app/photos/TemplateTilePictures.h"

#include "core/photos/pictures/SlotPicture.h"
#include "core/templates/AlbumInstances.h"
#include "core/photos/template_change/InstanceTemplateChange.h"
#include "core/templates/PackagePayload.h"
#include "core/templates/TemplateFit.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "WidgetInput.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// Clicks with a real mouse event, so a disabled item refuses the selection as it would for a user.
// The item is scrolled into view first, because its rectangle is in viewport coordinates and may
// otherwise lie outside the visible part. A null item fails here but ends only this helper.
void clickItem(QListWidget *list, QListWidgetItem *item)
{
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Looks the kind up by the number stored with the item, not by its caption or place in the list.
// It returns null when the kind is not listed, which clickItem then reports as a failure.
QListWidgetItem *kindItem(QListWidget *kinds, TemplateKind kind)
{
    for (int i = 0; i < kinds->count(); ++i) {
        if (kinds->item(i)->data(TemplateManagementDialog::kKindRole).toInt() == int(kind))
            return kinds->item(i);
    }
    return nullptr;
}

// A main window with two landscape photos and one portrait photo imported
// through "添加相片": three single-photo instances.
struct AlbumWithThreePhotos {
    // The import order fixes the rows the test relies on: 0 and 1 are landscape, 2 is portrait.
    // EXPECT is used because a fatal assertion cannot stand in a constructor.
    AlbumWithThreePhotos()
    {
        QStringList files = f.writePhotos(2, QSize(800, 600));
        QImage portrait(600, 800, QImage::Format_RGB32);
        portrait.fill(Qt::darkCyan);
        const QString path = f.dir.at(QStringLiteral("photos/portrait.jpg"));
        EXPECT_TRUE(portrait.save(path, "JPG", 85));
        files << path;
        // The answer to the file question is queued before the click, since the command asks for
        // the files while the click is being handled.
        f.files.openAnswers.append(files);
        ModalAnswerer answerer;
        click(f.window->commandButton(MainCommand::AddPhotos));
        EXPECT_EQ(f.window->project().PhotoTable.rowCount(), 3);
        EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('\n').toStdString();
    }
    MainWindowFixture f{Edition::Professional};
};

TEST(TemplateManagementWindowTest, ChangingAnInstanceTemplateFromTheCommand)
{
    AlbumWithThreePhotos album;
    TForm1 &window = *album.f.window;
    Project &project = window.project();
    // A copy of the rows from before the change, used at the end to show that the other two photos
    // were left alone.
    const QVector<QStringList> before = project.PhotoTable.rows();
    const int landscape = project.PhotoTable.cell(0, PhotoCol::InstanceFolder).toInt();
    const int portrait = project.PhotoTable.cell(2, PhotoCol::InstanceFolder).toInt();

    // The handler also meets the message box that the dialog itself raises. This flag and the cast
    // keep the steps from being run a second time from there.
    bool driven = false;
    int chosenTemplate = -1;
    QString statusAfter;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<TemplateManagementDialog *>(modal);
        if (!dialog || driven)
            return false;
        driven = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("模板管理"));
        EXPECT_EQ(dialog->size(), QSize(1000, 660));
        QListWidget *kinds = dialog->kindList();
        QListWidget *tiles = dialog->templateList();
        QListWidget *instances = dialog->instanceList();
        EXPECT_EQ(kinds->count(), TemplateKinds().size());
        EXPECT_EQ(instances->count(), 3);

        // Without an instance "更换模板" only asks for one.
        dialog->changeButton()->click();
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("请先在右边选择一段相片。")});

        // The landscape kind: the tiles are its templates.
        clickItem(kinds, kindItem(kinds, TemplateKind::Landscape));
        const QList<int> landscapeTemplates = TemplatesOfKind(project.TemplateTable, TemplateKind::Landscape);
        EXPECT_EQ(tiles->count(), landscapeTemplates.size());

        // The portrait photo's instance is offered none of them.
        clickItem(instances, dialog->instanceEntry(portrait));
        for (int row : landscapeTemplates) {
            SCOPED_TRACE(row);
            EXPECT_FALSE(dialog->templateTile(row)->flags() & Qt::ItemIsEnabled);
        }
        // The mouse click lands on a disabled tile, so the selection has to stay empty.
        clickItem(tiles, dialog->templateTile(landscapeTemplates.first()));
        EXPECT_TRUE(tiles->selectedItems().isEmpty());

        // The single-photo kind with the landscape photo's instance: exactly
        // the templates that take it are selectable, its own one is marked.
        clickItem(kinds, kindItem(kinds, TemplateKind::SinglePhoto));
        clickItem(instances, dialog->instanceEntry(landscape));
        const std::optional<TemplateInstance> instance = FindInstance(project, landscape);
        EXPECT_TRUE(instance.has_value());
        // A fatal assertion cannot be used in a lambda that returns a value, so a missing instance
        // is reported by EXPECT and the handler returns before using it.
        if (!instance)
            return true;
        const QList<int> permitted = TemplatesForInstance(project, *instance);
        for (int i = 0; i < tiles->count(); ++i) {
            const int row = tiles->item(i)->data(TemplateManagementDialog::kTemplateRowRole).toInt();
            SCOPED_TRACE(row);
            // The comparison works both ways: a permitted template that is disabled fails, and so
            // does a forbidden one that is enabled.
            EXPECT_EQ(bool(tiles->item(i)->flags() & Qt::ItemIsEnabled), permitted.contains(row));
            EXPECT_EQ(tiles->item(i)->text().contains(QStringLiteral("（当前）")), row == instance->templateRow);
            // Takes the first permitted template that is not the current one, so that the change
            // has a visible effect on the row.
            if (chosenTemplate < 0 && row != instance->templateRow && permitted.contains(row))
                chosenTemplate = row;
        }
        EXPECT_GE(chosenTemplate, 0);
        if (chosenTemplate < 0)
            return true;

        // Enter presses "更换模板".
        clickItem(tiles, dialog->templateTile(chosenTemplate));
        QTest::keyClick(tiles, Qt::Key_Return);
        // The text is copied out now, because it is compared after the dialog has been closed.
        statusAfter = dialog->statusLine()->text();

        // Every template's picture arrives.
        EXPECT_TRUE(waitFor([&] { return dialog->tilePictures().finishedCount() == project.TemplateTable.rowCount(); },
                            60000));
        for (int r = 0; r < project.TemplateTable.rowCount(); ++r)
            EXPECT_FALSE(dialog->tilePictures().failed(r)) << dialog->tilePictures().failure(r).toStdString();
        click(dialog->closeButton());
        return true;
    });
    // The click returns after the modal dialog is closed, so the handler has done its work by the
    // next line.
    click(window.commandButton(MainCommand::ManageTemplates));

    // Without this check a command that opened no dialog would skip the handler's expectations and
    // go unnoticed.
    ASSERT_TRUE(driven);
    ASSERT_GE(chosenTemplate, 0);
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("请先在右边选择一段相片。")});
    EXPECT_EQ(answerer.otherWindows, QStringList{QStringLiteral("TemplateManagementDialog")});

    // The landscape photo's row took the chosen template's columns.
    const QStringList &templateRow = project.TemplateTable.row(chosenTemplate);
    const QStringList &row = project.PhotoTable.row(0);
    EXPECT_EQ(row[PhotoCol::TemplateNumber], templateRow[TemplateCol::Number]);
    EXPECT_EQ(row[PhotoCol::TemplateLocation], templateRow[TemplateCol::Location]);
    EXPECT_EQ(row[PhotoCol::TemplateFrames], templateRow[TemplateCol::Frames]);
    // The template keeps its slot sizes between bars, the photo row keeps the bare number. For a
    // single slot, 640 in the row matches |640| in the template.
    EXPECT_EQ("|" + row[PhotoCol::SlotWidth] + "|", templateRow[TemplateCol::Widths]);
    EXPECT_EQ("|" + row[PhotoCol::SlotHeight] + "|", templateRow[TemplateCol::Heights]);
    EXPECT_EQ(project.PhotoTable.row(1), before[1]);
    EXPECT_EQ(project.PhotoTable.row(2), before[2]);
    EXPECT_EQ(statusAfter, TemplateChangedText(project, landscape));
    // Templates are numbered from 1 in the message but from 0 in the table, so table row 4 is
    // announced as 5.
    EXPECT_EQ(statusAfter, QStringLiteral("相片 photo1 已更换为模板 ") + QString::number(chosenTemplate + 1));

    // Its folder holds the new movie and a slot picture for the new slot.
    EXPECT_EQ(readBytes(InstanceMoviePath(project, landscape)), ReadPackagePayload(templateRow[TemplateCol::Location]));
    // The size stored in the picture file must equal the canvas worked out from the changed row. A
    // picture left over from the old template's slot would differ whenever the slot sizes do.
    QImageReader slot(SlotPicturePath(project, row));
    EXPECT_EQ(slot.size(), SlotLayoutOfRow(row, project.settings).canvas);
}

}  // namespace
