#pragma once

namespace album {

class AppContext;

// Shows the selected photo in the small preview of the information column
// (caption "        相片缩略图预览"): in the grid the selected cell's photo
// (the first photo when none is selected), in the list view its selected
// row. The picture is cleared when the photo cannot be read.
void ShowSelectedPhotoPreview(AppContext &context);

// "        缩略图预览" with no picture: the preview as it is before anything was selected.
void ResetSelectedPhotoPreview(AppContext &context);

}  // namespace album
