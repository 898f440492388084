#pragma once

namespace album {

class TForm1;

// "片头视频" (Professional edition).
void OpenOpeningVideo(TForm1 &window);

}  // namespace album
