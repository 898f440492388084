#pragma once

#include <QString>
#include <QStringList>

namespace album {

// The elements of a list written "|e1|e2|...|": the text between each two
// consecutive bars. Text before the first and after the last bar belongs to
// no element; fewer than two bars give an empty list; "||" gives an empty
// element.
QStringList SplitBarList(const QString &text);

}  // namespace album
