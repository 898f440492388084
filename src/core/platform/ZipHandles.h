#pragma once

// Owning handles for libzip's archive, source and file objects, each freed
// the way the library wants it freed.

#include <zip.h>

#include <QString>

#include <memory>

namespace album::zip {

// An archive opened for reading only is discarded; one being written is
// closed explicitly by its writer (closing is what writes it) and discarded
// here only when the writer gave up.
struct ArchiveDeleter {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct SourceDeleter {
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
struct FileDeleter {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDeleter>;
using SourcePtr = std::unique_ptr<zip_source_t, SourceDeleter>;
using FilePtr = std::unique_ptr<zip_file_t, FileDeleter>;

// The text of a libzip error code.
QString ErrorText(int code);
// The text of the last error of `archive`; a full disk, a file too large
// or a folder without permission in the user's words.
QString ArchiveErrorText(zip_t *archive);

}  // namespace album::zip
