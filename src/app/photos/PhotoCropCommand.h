#pragma once

namespace album {

class TForm1;

// "相片剪裁" of the main window and of the photo area's menu.
void CropPhotos(TForm1 &window);

}  // namespace album
