#pragma once

#include <QString>

namespace album {

class AppContext;

// "VCD", "SVCD", "DVD", "AVI": a video album of `type`.
void ProduceVideoAlbum(AppContext &context, const QString &type);
// "序列图": a folder of numbered pictures.
void ProducePictureSequence(AppContext &context);
// "其它设置".
void OpenOtherSettings(AppContext &context);

}  // namespace album
