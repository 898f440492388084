#pragma once

// libjpeg's error handling for this program: a fatal error jumps back to the
// step that was running instead of ending the process, warnings are counted
// silently (nothing is printed), and the message of the last one is kept.

#include <cstddef>
#include <cstdio>  // jpeglib.h needs size_t and FILE first
#include <csetjmp>

#include <jpeglib.h>

#include <QString>

namespace album {

struct JpegErrorManager {
    jpeg_error_mgr base{};  // must stay the first member: libjpeg hands it back to us
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    int warnings = 0;
    bool sawPrematureEnd = false;

    // Points `common->err` at this manager.
    void install(j_common_ptr common);
    QString lastMessage() const { return QString::fromLocal8Bit(message); }
};

// Runs one libjpeg step with the error manager's jump target set. Returns false
// when libjpeg reported a fatal error during the step. The step must hold no
// object with a destructor: a fatal error leaves it by a long jump.
template <typename Step>
[[nodiscard]] bool RunJpegStep(JpegErrorManager &errors, Step &&step)
{
    if (setjmp(errors.jump) != 0)
        return false;
    step();
    return true;
}

}  // namespace album
