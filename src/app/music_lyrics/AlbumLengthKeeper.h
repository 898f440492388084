#pragma once

namespace album {

class AppContext;
struct AlbumLengthChoices;

// The album length choices of a main window, kept for as long as the window
// lives (the window "相册时长" shows them as last left; deleting the songs
// resets them).
AlbumLengthChoices &albumLengthChoices(AppContext &context);

}  // namespace album
