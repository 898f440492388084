/*
 * Builds the confirmation dialogs for binding and deletion from a request's caption and message,
 * and attaches the request's mode to each as a property; showing them is left to the caller.
 */
#include "app/music_lyrics/MusicLyricsConfirmations.h"

namespace album {

namespace {

const QSize kConfirmationSize(480, 200);

}  // namespace

std::unique_ptr<ConfirmDialog> makeBindingConfirmation(const BindingRequest &request, QWidget *parent)
{
    auto dialog = std::make_unique<ConfirmDialog>(request.caption, request.message, QStringLiteral("确定"),
                                                  QStringLiteral("取消"), parent, kConfirmationSize);
    dialog->setObjectName(QStringLiteral("TForm14"));
    dialog->setProperty("Edit_bangding_or_jiebang", request.mode);
    return dialog;
}

// The returned pointer owns the dialog although it may also have a parent. Destroying the dialog
// first removes it from the parent, so it is deleted once, but the pointer must not outlive the
// parent.
std::unique_ptr<ConfirmDialog> makeDeletionConfirmation(DeletionArea area, const DeletionRequest &request,
                                                        QWidget *parent)
{
    auto dialog = std::make_unique<ConfirmDialog>(request.caption, request.message, QStringLiteral("确定删除"),
                                                  QStringLiteral("取消"), parent, kConfirmationSize);
    dialog->setObjectName(area == DeletionArea::Music ? QStringLiteral("TForm12") : QStringLiteral("TForm13"));
    dialog->setProperty("Edit_delete_leixing", request.mode);
    return dialog;
}

}  // namespace album
