/*
 * Collects the text between neighbouring bars, each closing bar also opening the next element, so
 * "|heng|shu|" gives "heng" and "shu".
 */
#include "core/templates/BarList.h"

namespace album {

QStringList SplitBarList(const QString &text)
{
    QStringList elements;
    qsizetype previous = text.indexOf(QLatin1Char('|'));
    while (previous >= 0) {
        const qsizetype next = text.indexOf(QLatin1Char('|'), previous + 1);
        if (next < 0)
            break;
        elements.append(text.mid(previous + 1, next - previous - 1));
        previous = next;
    }
    return elements;
}

}  // namespace album
