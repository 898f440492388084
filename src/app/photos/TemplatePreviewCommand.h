#pragma once

namespace album {

class TForm1;

// "预览效果" and a double click on a photo: the photo of `row` in its template.
void PreviewPhotoInTemplate(TForm1 &window, int row);

}  // namespace album
