#pragma once

namespace album {

class TForm1;

void OpenCaptionEditor(TForm1 &window);        // "文字特效"
void OpenPictureEffectEditor(TForm1 &window);  // "画面特效"

}  // namespace album
