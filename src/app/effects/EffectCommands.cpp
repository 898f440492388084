#include "app/effects/EffectCommands.h"

#include "app/effects/CaptionEditorDialog.h"
#include "app/effects/PictureEffectEditorDialog.h"

#include "app/common/AppContext.h"

#include "core/effects/CaptionEditing.h"

namespace album {

void OpenCaptionEditor(AppContext &context)
{
    // One editor for the life of the main window: it keeps its captions and
    // its style boxes between openings.
    auto *editor = context.window().findChild<CaptionEditorDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!editor)
        editor = new CaptionEditorDialog(context.project(), context.notifier(), &context.window());
    editor->prepareToOpen();
    editor->exec();
    CopyCaptionsBack(editor->captions(), context.project().CaptionTable);
    context.refreshAreas();
}

void OpenPictureEffectEditor(AppContext &context)
{
    PictureEffectEditorDialog editor(context.project(), context.notifier(), &context.window());
    editor.exec();
    context.project().PictureEffectTable = editor.effects();
    context.refreshAreas();
}

}  // namespace album
