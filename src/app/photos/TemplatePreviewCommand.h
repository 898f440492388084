#pragma once

namespace album {

class AppContext;

// Timer intervals of the template preview; tests shorten them.
struct TemplatePreviewTimings {
    int prepareDelayMs = 1;         // from showing the window to preparing the preview
    int singlePhotoFrameMs = 10;    // per frame of a template of one photo
    int severalPhotosFrameMs = 30;  // per frame of a template of several photos
};

// "预览效果" and a double click on a photo: the photo of `row` in its template.
void PreviewPhotoInTemplate(AppContext &context, int row);
void PreviewPhotoInTemplate(AppContext &context, int row, const TemplatePreviewTimings &timings);

}  // namespace album
