/*
 * Takes pictures of the caption editor and the picture-effect editor over one Professional main
 * window that holds the sample album. Each editor is filled through its own controls, the way a
 * user would do it. A local event loop then runs until the preview reports enough ticks or frames.
 * The handler stops the preview's timer before it leaves the loop, so the picture shows a fixed
 * moment instead of wherever the animation has got to.
 */
#include "EffectShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/effects/CaptionEditorDialog.h"
#include "app/effects/PictureEffectEditorDialog.h"
#include "app/effects/PictureEffectPreviewArea.h"
#include "app/main_window/MainWindow.h"

#include "core/platform/Notifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace album::gallery {

namespace {

std::unique_ptr<TForm1> startWindow(const GalleryAlbum &album)
{
    // Returns only once the window's startup is done, so the album is loaded into a started
    // window.
    auto window = startMainWindow(Edition::Professional, QSize(1366, 768), album.programFolder());
    album.load(*window);
    return window;
}

void addCaption(CaptionEditorDialog &editor, const QString &text, int motionEntry, const QString &colour,
                const QString &size, bool bold)
{
    editor.textEdit()->setText(text);
    // `motionEntry` counts from 1 and the combo box from 0: entry 2 selects index 1. A 0 here
    // would become -1, which clears the selection.
    editor.motionPicker()->setCurrentIndex(motionEntry - 1);
    editor.colourPicker()->setCurrentText(colour);
    editor.sizePicker()->setCurrentText(size);
    editor.boldBox()->setChecked(bold);
    editor.addButton()->click();
}

void shootCaptionEditor(Gallery &gallery, TForm1 &window)
{
    RecordingNotifier quiet;
    CaptionEditorDialog editor(window.project(), quiet, &window);
    editor.setTimings({0, 0});
    addCaption(editor, QStringLiteral("我们的快乐时光"), 2, QStringLiteral("clYellow"), QStringLiteral("20"), true);
    addCaption(editor, QStringLiteral("全家福 2024"), 1, QStringLiteral("clWhite"), QStringLiteral("16"), false);
    addCaption(editor, QStringLiteral("幸福永远"), 3, QStringLiteral("clAqua"), QStringLiteral("18"), false);
    // The input as the user leaves it: the live sample shows it.
    editor.textEdit()->setText(QStringLiteral("生日快乐"));
    editor.colourPicker()->setCurrentText(QStringLiteral("clFuchsia"));
    editor.sizePicker()->setCurrentText(QStringLiteral("24"));
    editor.italicBox()->setChecked(true);
    editor.show();
    gallery.shoot(&editor, QStringLiteral("pro-captions-editing"));

    // All three captions on their way, about two seconds into the preview.
    QEventLoop loop;
    // Connected before the click so that early ticks count too. The loop is the context object:
    // the connection ends with it, and the handler cannot run later with a dead `loop`.
    QObject::connect(&editor, &CaptionEditorDialog::previewTicked, &loop, [&] {
        if (editor.preview().tickCount() >= 60) {
            // shoot() runs the event loop again before it grabs the editor; a timer still running
            // would move the captions on past this tick.
            editor.previewTimer()->stop();
            loop.quit();
        }
    });
    editor.previewAllButton()->click();
    loop.exec();
    gallery.shoot(&editor, QStringLiteral("pro-captions-preview"));
    editor.stopButton()->click();
    editor.hide();
}

void shootPictureEffectEditor(Gallery &gallery, TForm1 &window)
{
    RecordingNotifier quiet;
    PictureEffectEditorDialog editor(window.project(), quiet, &window);
    editor.setFrameInterval(0);
    // The seconds are written just as the pickers list them: a combo box that is not editable
    // ignores a setCurrentText() that matches no entry.
    auto add = [&](int decoration, int motion, const QString &start, const QString &end) {
        editor.decorationStrip()->setCurrentRow(decoration);
        editor.motionPicker()->setCurrentIndex(motion);
        editor.startSecondPicker()->setCurrentText(start);
        editor.endSecondPicker()->setCurrentText(end);
        editor.addButton()->click();
    };
    add(0, 0, QStringLiteral("00  秒"), QStringLiteral("10  秒"));
    add(3, 1, QStringLiteral("05  秒"), QStringLiteral("30  秒"));
    add(5, 2, QStringLiteral("20  秒"), QStringLiteral("45  秒"));
    // Balloons rising over the sample picture, a little way up.
    editor.decorationStrip()->setCurrentRow(5);
    editor.motionPicker()->setCurrentIndex(2);
    editor.show();
    QEventLoop loop;
    QObject::connect(editor.previewArea(), &PictureEffectPreviewArea::frameShown, &loop, [&](long long frame) {
        // Compares with >= so that the loop still ends if frame 40 itself is not reported.
        if (frame >= 40) {
            editor.previewArea()->timer()->stop();
            loop.quit();
        }
    });
    loop.exec();
    gallery.shoot(&editor, QStringLiteral("pro-picture-effects"));
    editor.hide();
}

}  // namespace

void shootEffectWindows(Gallery &gallery, const GalleryAlbum &album)
{
    // One window serves both editors. It is their parent and owns the project they work on, so it
    // has to live until the second one is done.
    auto window = startWindow(album);
    shootCaptionEditor(gallery, *window);
    shootPictureEffectEditor(gallery, *window);
}

}  // namespace album::gallery
