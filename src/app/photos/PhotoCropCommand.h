#pragma once

namespace album {

class AppContext;

// "相片剪裁" of the main window and of the photo area's menu.
void CropPhotos(AppContext &context);

}  // namespace album
