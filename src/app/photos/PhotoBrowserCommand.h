#pragma once

namespace album {

class TForm1;

// "大图片浏览": the photo browser.
void OpenPhotoBrowser(TForm1 &window);

}  // namespace album
