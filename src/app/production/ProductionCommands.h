#pragma once

#include <QString>

namespace album {

class TForm1;

// "VCD", "SVCD", "DVD", "AVI": a video album of `type`.
void ProduceVideoAlbum(TForm1 &window, const QString &type);
// "序列图": a folder of numbered pictures.
void ProducePictureSequence(TForm1 &window);
// "其它设置".
void OpenOtherSettings(TForm1 &window);

}  // namespace album
