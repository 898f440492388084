#pragma once

namespace album::bench {

// Imports `count` 12-megapixel photos (4000 x 3000, every fourth portrait)
// of each other photo format, PNG, WebP and HEIC, each format into a fresh
// workspace, and prints a line per format: the import time per photo and
// the time a full decode of the same file takes alone. Returns false when
// a photo could not be written or imported.
bool PrintFormatFigures(int count);

}  // namespace album::bench
