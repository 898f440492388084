#pragma once

#include <QString>

namespace album {

class AppContext;

// "VCD", "SVCD", "DVD", "AVI", "MP4": a video album of `type`. An MP4
// album's size dialog starts from the project's codec setting and
// remembers the codec chosen there.
void ProduceVideoAlbum(AppContext &context, const QString &type);
// "序列图": a folder of numbered pictures.
void ProducePictureSequence(AppContext &context);
// "其它设置".
void OpenOtherSettings(AppContext &context);

}  // namespace album
