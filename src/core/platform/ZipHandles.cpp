#include "core/platform/ZipHandles.h"

#include "core/platform/SystemErrorText.h"

namespace album::zip {

QString ErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ArchiveErrorText(zip_t *archive)
{
    zip_error_t *error = zip_get_error(archive);
    // A failure of the system (a full disk, no permission) in the user's words.
    if (zip_error_system_type(error) == ZIP_ET_SYS) {
        const QString text = userWriteErrorText(zip_error_code_system(error));
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(zip_error_strerror(error));
}

}  // namespace album::zip
