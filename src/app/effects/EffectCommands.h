#pragma once

namespace album {

class AppContext;

void OpenCaptionEditor(AppContext &context);        // "文字特效"
void OpenPictureEffectEditor(AppContext &context);  // "画面特效"

}  // namespace album
