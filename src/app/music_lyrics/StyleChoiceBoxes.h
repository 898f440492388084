#pragma once

#include <QString>

class QComboBox;

namespace album {

// The choice lists of the lyrics and karaoke style windows.

// The style colours, each with a swatch and its Chinese name; the item data
// is the colour's name ("clWhite").
void fillColourChoice(QComboBox *box);
// The installed font families, and the program's default face "黑体" even
// where no font of that name is installed (the system then substitutes one).
void fillFontChoice(QComboBox *box);
// "10" to "40".
void fillSizeChoice(QComboBox *box);

// Selects the item whose name (colour) or text (font, size) is `value`; a
// value not in the list leaves the box with nothing selected.
void selectChoice(QComboBox *box, const QString &value);
// The name or text of the selected item, empty when none is.
QString chosenValue(const QComboBox *box);
// The name and number of the colour chosen in a colour box, when one is;
// `name` and `number` stay as they are otherwise.
void takeChosenColour(const QComboBox *box, QString &name, QString &number);

}  // namespace album
