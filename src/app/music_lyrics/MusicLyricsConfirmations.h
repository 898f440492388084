#pragma once

#include "app/frame/ConfirmDialog.h"
#include "core/music_lyrics/binding/BindingCommands.h"
#include "core/music_lyrics/deletion/MusicLyricsDeletion.h"

#include <memory>

namespace album {

// "绑定或解绑" (TForm14): the caption and question of a binding command with
// "确定" and "取消"; its "确定" runs the request's mode.
std::unique_ptr<ConfirmDialog> makeBindingConfirmation(const BindingRequest &request, QWidget *parent);

// "删除音乐" (TForm12) and "删除歌词" (TForm13): the deletion's question with
// "确定删除" and "取消".
std::unique_ptr<ConfirmDialog> makeDeletionConfirmation(DeletionArea area, const DeletionRequest &request,
                                                        QWidget *parent);

}  // namespace album
