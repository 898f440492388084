/*
 * Converts between colours and their stored numbers, with red in the lowest byte: 255 is pure red,
 * 65280 pure green.
 */
#include "core/platform/ColourNumber.h"

namespace album {

QColor colourFromNumber(quint32 number)
{
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

QColor colourFromNumberText(const QString &text, const QColor &fallback)
{
    bool ok = false;
    const qulonglong number = text.trimmed().toULongLong(&ok);
    // Anything above 24 bits is refused here, since colourFromNumber would silently ignore the
    // upper byte.
    if (!ok || number > 0xFFFFFFu)
        return fallback;
    return colourFromNumber(quint32(number));
}

quint32 numberFromColour(const QColor &colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

}  // namespace album
