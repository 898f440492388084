#pragma once

#include <QColor>
#include <QString>

class QApplication;

namespace album {

// The colours of the skinned windows.
namespace SkinColours {
QColor mainWindow();   // the main window's colour number 1185821
QColor dialogBody();   // dialog bodies and panels
QColor panel();        // inner panels and list backgrounds
QColor text();         // ordinary text on dark ground
QColor accent();       // gold lines and headings
QColor frameLine();    // hairlines of frames
QColor hintBackground();  // the hint windows' colour number 4456584
}  // namespace SkinColours

// The look of the skinned widgets (buttons, lists, headers, scroll bars,
// check boxes, combo boxes, progress bars), as one style sheet.
QString skinStyleSheet();

// Applies the style sheet to the whole program, and maps the Windows font
// names the program's texts ask for ("宋体", "黑体", "微软雅黑", ...) to an
// installed Chinese font, so that every Chinese glyph is drawn.
void applySkin(QApplication &app);

}  // namespace album
