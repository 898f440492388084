#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace album {

// The named colours of the editors' colour pickers ("clBlack" ... "clWhite"),
// in picker order.
QStringList namedColourNames();
// The colour number (0x00BBGGRR) of a picker colour name, if it is one.
std::optional<quint32> namedColourNumber(const QString &name);

}  // namespace album
