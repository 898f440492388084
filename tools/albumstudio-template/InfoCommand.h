#pragma once

#include <QString>
#include <QTextStream>

namespace album::tool {

// "info PACKAGE": for a parameter package its parameters, classification and
// slot counts; for an animation package its frame count, size and pictures.
// Plain movies and parameter texts are described the same way.
void infoCommand(const QString &path, QTextStream &out);

}  // namespace album::tool
