#pragma once

#include <QString>

namespace album {

class Project;

// The text that marks an empty binding cell.
inline const QString kUnbound = QStringLiteral("wu");

// A binding key that no row of the project holds yet: "bangding_" followed by
// one more than the highest number of any such key in the music and lyrics
// tables. Two bindings made one after the other always get different keys,
// however fast they follow each other; a key comes back only once no row
// holds it any more, and then it ties nothing.
QString NewBindingKey(const Project &project);

}  // namespace album
