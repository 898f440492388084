#pragma once

namespace album {

class AppContext;

// "片头视频" (Professional edition).
void OpenOpeningVideo(AppContext &context);

}  // namespace album
