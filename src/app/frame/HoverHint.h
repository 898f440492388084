#pragma once

#include <QString>

class QWidget;

namespace album {

class HintWindow;

// Lets `target` show `text` in the fading hint: the pointer entering it starts
// the hint, leaving it dismisses the hint, and any mouse press on it dismisses
// the hint before the click does what it does. An empty text attaches nothing.
void attachHoverHint(QWidget *target, HintWindow *hint, const QString &text);

}  // namespace album
