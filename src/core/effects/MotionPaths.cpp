#include "core/effects/MotionPaths.h"

#include "core/effects/CaptionLabel.h"

namespace album {

Table MotionPathTable(QSize area)
{
    const QString halfWidth = QString::number(area.width() / 2);
    const QString halfHeight = QString::number(area.height() / 2);
    const QString zero = QStringLiteral("0");
    Table table({QStringLiteral("文字特效名称"), QStringLiteral("文字特效名称2"), QStringLiteral("x_zhi"),
                 QStringLiteral("y_zhi")});
    table.appendRow({QStringLiteral("左上向右下"), QLatin1String(Motion::TopLeftToBottomRight), zero, zero});
    table.appendRow({QStringLiteral("从左向右"), QLatin1String(Motion::LeftToRight), zero, halfWidth});
    table.appendRow({QStringLiteral("从上向下"), QLatin1String(Motion::TopToBottom), halfHeight, zero});
    table.appendRow({QStringLiteral("从右向左"), QLatin1String(Motion::RightToLeft), zero, halfWidth});
    table.appendRow({QStringLiteral("从左下到右上"), QLatin1String(Motion::BottomLeftToTopRight), zero, zero});
    table.appendRow({QStringLiteral("从右上到左下"), QLatin1String(Motion::TopRightToBottomLeft), zero, zero});
    table.appendRow({QStringLiteral("从右下到左上"), QLatin1String(Motion::BottomRightToTopLeft), zero, zero});
    return table;
}

namespace {

// Rows of MotionPathTable, 0-based.
enum MotionRow : int {
    DownRight = 0,  // zuoshangxiangyouxia
    Right = 1,      // congzuoxiangyou
    Down = 2,       // congshangxiangxia
    Left = 3,       // congyouxiangzuo
    UpRight = 4,    // zuoxiadaoyoushang
    DownLeft = 5,   // youshangdaozuoxia
    UpLeft = 6,     // youxiadaozuoshang
};

struct PickerEntry {
    const char16_t *name;
    int row;
};

// The motion picker. Entries 1 to 7 take the path rows by position, as the
// editor always did (so entry 4 "从左下到右上" moves right to left, the path of
// row 4). Every later entry takes the path whose direction its name describes
// best: downward and upward diagonals by their horizontal sense, straight down
// to "congshangxiangxia", straight across to the two horizontal paths. There is
// no straight upward path; upward names take "zuoxiadaoyoushang", the rising
// path that leaves the area on the right and so ends by itself.
constexpr PickerEntry kPicker[] = {
    {u"从左上向右下", DownRight},              // 1
    {u"从左下到右下", Right},                  // 2  by position
    {u"从右下到左下", Down},                   // 3  by position
    {u"从左下到右上", Left},                   // 4  by position
    {u"从右上到左下", UpRight},                // 5  by position
    {u"从右下到左上", DownLeft},               // 6  by position
    {u"从居中上向左下", UpLeft},               // 7  by position
    {u"从居中上向右下", DownRight},            // 8  down and right
    {u"从居中下向左上", UpLeft},               // 9  up and left
    {u"从居中下向右上", UpRight},              // 10 up and right
    {u"从居中上向居中下", Down},               // 11 down
    {u"从居中下向居中上", UpRight},            // 12 up
    {u"从1/3左上向1/3左下(竖)", Down},         // 13 down
    {u"从1/3左下向1/3左上(竖)", UpRight},      // 14 up
    {u"从1/3右上向1/3右下(竖)", Down},         // 15 down
    {u"从1/3右下向1/3右上(竖)", UpRight},      // 16 up
    {u"从1/2上向1/2下(竖)", Down},             // 17 down
    {u"从1/2下向1/2上(竖)", UpRight},          // 18 up
    {u"从1/3左上向1/3右上(横)", Right},        // 19 across to the right
    {u"从1/3左下向1/3右下(横)", Right},        // 20 across to the right
    {u"从1/3右上向1/3左上(横)", Left},         // 21 across to the left
    {u"从1/3右下向1/3左下(横)", Left},         // 22 across to the left
    {u"从1/2左向1/2右(横)", Right},            // 23 across to the right
    {u"从1/2右向1/2左(横)", Left},             // 24 across to the left
    {u"从居中左向右下", DownRight},            // 25 down and right
    {u"从居中左向右上", UpRight},              // 26 up and right
    {u"从居中右向左下", DownLeft},             // 27 down and left
    {u"从居中右向左上", UpLeft},               // 28 up and left
    {u"从居中左向居中右", Right},              // 29 across to the right
    {u"从居中右向居中左", Left},               // 30 across to the left
};
constexpr int kPickerSize = int(sizeof(kPicker) / sizeof(kPicker[0]));

}  // namespace

QStringList motionPickerNames()
{
    QStringList names;
    for (const PickerEntry &entry : kPicker)
        names << QString::fromUtf16(entry.name);
    return names;
}

int motionPathRowForPickerEntry(int entry)
{
    if (entry < 1 || entry > kPickerSize)
        return -1;
    return kPicker[entry - 1].row;
}

MotionScale motionScaleFor(QSize area)
{
    return {area.width() / double(kCaptionPreviewWidth), area.height() / double(kCaptionPreviewHeight)};
}

QPointF motionStart(const QString &word, QSize area, QSize label, QPointF fixed)
{
    const double w = label.width(), h = label.height();
    const double a = area.width(), b = area.height();
    if (word == QLatin1String(Motion::TopLeftToBottomRight))
        return {-w, -h};
    if (word == QLatin1String(Motion::LeftToRight))
        return {-w, fixed.y()};
    if (word == QLatin1String(Motion::TopToBottom))
        return {fixed.x(), -h};
    if (word == QLatin1String(Motion::RightToLeft))
        return {a, fixed.y()};
    if (word == QLatin1String(Motion::BottomLeftToTopRight))
        return {-w, b};
    if (word == QLatin1String(Motion::TopRightToBottomLeft))
        return {a, -h};
    if (word == QLatin1String(Motion::BottomRightToTopLeft))
        return {a, b};
    return {0, 0};
}

QPointF motionStep(const QString &word, QPointF p, int step, QPointF fixed, MotionScale scale)
{
    const double sx = step * scale.x, sy = step * scale.y;
    // The downward diagonal sinks by a constant 2 pixels, whatever the step.
    if (word == QLatin1String(Motion::TopLeftToBottomRight))
        return {p.x() + sx, p.y() + 2 * scale.y};
    if (word == QLatin1String(Motion::LeftToRight))
        return {p.x() + sx, fixed.y()};
    if (word == QLatin1String(Motion::TopToBottom))
        return {fixed.x(), p.y() + sy};
    if (word == QLatin1String(Motion::RightToLeft))
        return {p.x() - sx, fixed.y()};
    if (word == QLatin1String(Motion::BottomLeftToTopRight))
        return {p.x() + sx, p.y() - sy};
    if (word == QLatin1String(Motion::TopRightToBottomLeft))
        return {p.x() - sx, p.y() + sy};
    if (word == QLatin1String(Motion::BottomRightToTopLeft))
        return {p.x() - sx, p.y() - sy};
    return p;
}

QPoint motionStart(const QString &word, QSize area, QSize label, QPoint fixed)
{
    return motionStart(word, area, label, QPointF(fixed)).toPoint();
}

QPoint motionStep(const QString &word, QPoint p, int s, QPoint fixed)
{
    return motionStep(word, QPointF(p), s, QPointF(fixed), MotionScale{}).toPoint();
}

}  // namespace album
