#pragma once

#include "core/effects/CaptionEditing.h"
#include "core/effects/PictureEffectEditing.h"

#include <QString>

namespace album {

// The command-line forms of a caption and a picture effect:
//   caption        "MM:SS,N,TEXT"          start time, motion picker entry 1 to 30, text
//                                          (the text may hold commas); font "黑体",
//                                          white, size 10
//   picture effect "MM:SS,MM:SS,NAME,WORD" start, end, decoration, motion word
// False with a message naming the option text when it does not read.
bool ParseCaptionOption(const QString &text, CaptionInput *input, QString *error);
bool ParsePictureEffectOption(const QString &text, PictureEffectInput *input, QString *error);

}  // namespace album
