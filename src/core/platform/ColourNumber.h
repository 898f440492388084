#pragma once

#include <QColor>
#include <QString>

namespace album {

// Colours are stored as decimal numbers laid out 0x00BBGGRR.
QColor colourFromNumber(quint32 number);
QColor colourFromNumberText(const QString &text, const QColor &fallback = Qt::white);
quint32 numberFromColour(const QColor &colour);

}  // namespace album
