#pragma once

#include "app/photos/TemplatePreviewCommand.h"

namespace album {

class AppContext;

// Timer intervals of the photo browser; tests shorten them.
struct PhotoBrowserTimings {
    int fillDelayMs = 500;     // from showing the browser to filling its list
    int loadingDelayMs = 500;  // from showing the loading window to rendering the photos
    TemplatePreviewTimings preview;  // of the previews opened from the browser
};

// "大图片浏览": the photo browser.
void OpenPhotoBrowser(AppContext &context);
void OpenPhotoBrowser(AppContext &context, const PhotoBrowserTimings &timings);

}  // namespace album
