/*
 * Holds the fixed list of decorations and derives their numbers, folder and drawn size from it.
 * Effect rows store list positions, so inserting or reordering entries changes what existing rows
 * mean; new ones belong at the end.
 */
#include "core/effects/Decorations.h"

namespace album {

QList<Decoration> shippedDecorations()
{
    return {
        {QStringLiteral("xiangkuang"), QStringLiteral("相框"), true},
        {QStringLiteral("aixin"), QStringLiteral("爱心"), false},
        {QStringLiteral("huaduo"), QStringLiteral("花朵"), false},
        {QStringLiteral("xuehua"), QStringLiteral("雪花"), false},
        {QStringLiteral("xingxing"), QStringLiteral("星星"), false},
        {QStringLiteral("qiqiu"), QStringLiteral("气球"), false},
        {QStringLiteral("paopao"), QStringLiteral("泡泡"), false},
        {QStringLiteral("caizhi"), QStringLiteral("彩纸"), false},
    };
}

int decorationNumber(const QString &name)
{
    const QList<Decoration> all = shippedDecorations();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].name == name)
            return i + 1;
    }
    return 0;
}

QString decorationFolder(const QString &programFolder)
{
    return programFolder + QLatin1String(kDecorationFolderName) + QLatin1Char('/');
}

// A frame decoration gets exactly the frame's size, which placePicture() tests for to drop the
// margin. A motif in a frame 720 high is 180 x 180; the floor of 8 applies below a height of 32.
QSize decorationSizeInFrame(bool fillsFrame, QSize frame)
{
    if (fillsFrame)
        return frame;
    const int side = qMax(8, frame.height() / 4);
    return QSize(side, side);
}

}  // namespace album
