/*
 * Routes libjpeg's errors into the manager: a fatal one stores its text and jumps back into
 * RunJpegStep, a warning is counted.
 */
#include "core/image/JpegErrorManager.h"

#include <jerror.h>

namespace album {

namespace {

JpegErrorManager &managerOf(j_common_ptr common)
{
    return *reinterpret_cast<JpegErrorManager *>(common->err);
}

void keepMessage(j_common_ptr common)
{
    common->err->format_message(common, managerOf(common).message);
}

[[noreturn]] void fatalError(j_common_ptr common)
{
    keepMessage(common);
    // Needs a RunJpegStep still on the stack, since only it sets the jump buffer.
    std::longjmp(managerOf(common).jump, 1);
}

void emitMessage(j_common_ptr common, int level)
{
    if (level >= 0)
        return;  // trace messages
    JpegErrorManager &manager = managerOf(common);
    ++manager.warnings;
    ++common->err->num_warnings;
    if (common->err->msg_code == JWRN_JPEG_EOF)
        manager.sawPrematureEnd = true;
    keepMessage(common);
}

void outputNothing(j_common_ptr) {}

}  // namespace

void JpegErrorManager::install(j_common_ptr common)
{
    // jpeg_std_error fills in every callback, so the overrides must follow it.
    common->err = jpeg_std_error(&base);
    base.error_exit = fatalError;
    base.emit_message = emitMessage;
    base.output_message = outputNothing;
}

}  // namespace album
