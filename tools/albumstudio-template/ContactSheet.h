#pragma once

#include <QString>
#include <QTextStream>

namespace album::tool {

// "sheet": renders every installed template of `programFolder` (its parameter
// and animation packages, and the closing template) at its first, middle and
// last frame with generated sample photos, one row per template, into one
// PNG picture.
void contactSheetCommand(const QString &programFolder, const QString &output, QTextStream &out, QTextStream &err);

}  // namespace album::tool
