#include "app/effects/EffectCommands.h"

#include "app/effects/CaptionEditorDialog.h"
#include "app/effects/PictureEffectEditorDialog.h"

#include "app/main_window/MainWindow.h"

#include "core/effects/CaptionEditing.h"

namespace album {

void OpenCaptionEditor(TForm1 &window)
{
    // One editor for the life of the main window: it keeps its captions and
    // its style boxes between openings.
    auto *editor = window.findChild<CaptionEditorDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!editor)
        editor = new CaptionEditorDialog(window.project(), window.notifier(), &window);
    editor->prepareToOpen();
    editor->exec();
    CopyCaptionsBack(editor->captions(), window.project().CaptionTable);
    window.refreshAreas();
}

void OpenPictureEffectEditor(TForm1 &window)
{
    PictureEffectEditorDialog editor(window.project(), window.notifier(), &window);
    editor.exec();
    window.project().PictureEffectTable = editor.effects();
    window.refreshAreas();
}

}  // namespace album
