#pragma once

#include <QColor>
#include <QString>
#include <QVector>

namespace album {

// A colour offered by the text-style windows (lyrics, karaoke, captions): the
// name the tables keep ("clWhite"), its number as the tables keep it (decimal
// 0x00BBGGRR, "16777215"), and the Chinese name the lyrics and karaoke
// windows show ("白色").
struct StyleColour {
    QString name;
    QString number;
    QString caption;
    QColor colour;
};

// The picker colours in picker order (see NamedColours.h).
QVector<StyleColour> StyleColours();
// The index of the colour named `name` in StyleColours(), or -1.
int StyleColourIndex(const QString &name);

}  // namespace album
