#pragma once

#include "core/project/TextStyle.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace album {

// The look of a karaoke script's two lyric rows, as one KaraokeStyleTable row
// holds it. The defaults are the values a freshly imported script gets.
struct KaraokeStyle {
    // The size is in points for the 800 x 450 preview panel; the colour is
    // that of the lyrics not yet sung ("歌词颜色(数字)").
    TextStyle text{QStringLiteral("黑体"), 25, true, false, false, QColor(255, 255, 255)};
    QColor sungColour = QColor(0, 0, 255);  // "渲染颜色(数字)"
    QString chineseScript = QStringLiteral("jianti");  // "jianti" simplified, "fanti" traditional
    QString location;  // the script file
};

// The style of a KaraokeStyleTable row (columns of KaraokeCol). "T" sets a
// font style, anything else clears it; a size or colour that is not a number
// keeps its default.
KaraokeStyle karaokeStyleFromRow(const QStringList &row);

}  // namespace album
