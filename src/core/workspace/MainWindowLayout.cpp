#include "core/workspace/MainWindowLayout.h"

#include "core/workspace/MainCommands.h"

#include <algorithm>

namespace album {

QString layoutModeWord(LayoutMode mode)
{
    switch (mode) {
    case LayoutMode::Start:
        return QStringLiteral("kaishibuju");
    case LayoutMode::FullScreen:
        return QStringLiteral("quanpingbuju");
    case LayoutMode::Restored:
        return QStringLiteral("heshibuju");
    }
    return {};
}

bool parseLayoutModeWord(const QString &word, LayoutMode *mode)
{
    for (LayoutMode m : {LayoutMode::Start, LayoutMode::FullScreen, LayoutMode::Restored}) {
        if (word == layoutModeWord(m)) {
            *mode = m;
            return true;
        }
    }
    return false;
}

LayoutMode titleDoubleClickMode(LayoutMode current)
{
    return current == LayoutMode::Start ? LayoutMode::FullScreen : LayoutMode::Start;
}

namespace {

bool isScreen(QSize screen, int w, int h) { return screen.width() == w && screen.height() == h; }

QSize startLayoutSize(Edition edition, QSize screen)
{
    const int sw = screen.width();
    const int sh = screen.height();
    const bool pro = edition == Edition::Professional;
    if (sw > 1920 || sh > 1080)
        return {1280, 720};
    if (isScreen(screen, 1920, 1080))
        return {pro ? sw - sw / 3 : sw - sw / 3 - 40, sh - sh / 3};
    if (isScreen(screen, 1024, 768))
        return {sw - sw / 10 + 80, sw / 2 + 49};
    return {sw - sw / 8 - 2, pro ? sw / 2 - 5 : sw / 2 + 22};
}

QRect centred(QSize size, QSize screen)
{
    return {(screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2, size.width(), size.height()};
}

}  // namespace

QRect mainWindowGeometry(Edition edition, LayoutMode mode, QSize screen)
{
    switch (mode) {
    case LayoutMode::Start:
        return centred(startLayoutSize(edition, screen), screen);
    case LayoutMode::FullScreen:
        return {QPoint(0, 0), screen};
    case LayoutMode::Restored:
        return centred(QSize(screen.width() - 100, screen.height() - 100), screen);
    }
    return {};
}

bool shortInformationColumn(LayoutMode mode, QSize screen)
{
    return mode == LayoutMode::Start && isScreen(screen, 1024, 768);
}

namespace {

// Lite: one row of 105 x 45 commands at top 60, the last one stretched to
// 2 pixels before the right edge; narrower on a window that would leave the
// last one too little room. Professional: a column of 170 x 25
// commands 26 apart from top 60. A window too low for the whole column above
// the bottom bar closes the rows up evenly, 1 pixel staying between them,
// so the last one still ends 2 pixels above the bar; the rows never come
// closer than kMinCommandPitch.
QVector<QRect> commandRects(Edition edition, QSize window)
{
    const QVector<MainCommand> commands = mainCommands(edition);
    QVector<QRect> rects;
    if (edition == Edition::Lite) {
        constexpr int kLeft = 4;
        const int others = int(commands.size()) - 1;
        // Each of the others takes its width and a 1-pixel gap.
        const int room = window.width() - 2 - kLeft - kLiteMakeAlbumMinWidth - others;
        const int commandWidth =
            others > 0 ? std::clamp(room / others, kLiteMinCommandWidth, kLiteCommandWidth) : kLiteCommandWidth;
        int x = kLeft;
        for (int i = 0; i < commands.size(); ++i) {
            const bool last = i == commands.size() - 1;
            const int width = last ? std::max(0, window.width() - 2 - x) : commandWidth;
            rects.append(QRect(x, 60, width, 45));
            x += width + 1;
        }
    } else {
        const int count = int(commands.size());
        const int room = window.height() - MainSkin::kBarHeight - 2 - kCommandColumnTop;
        int pitch = kCommandPitch;
        if (count * pitch - 1 > room)
            pitch = std::max(kMinCommandPitch, (room + 1) / count);
        for (int i = 0; i < count; ++i)
            rects.append(QRect(3, kCommandColumnTop + i * pitch, 170, pitch - 1));
    }
    return rects;
}

QVector<QRect> informationPanelRects(const QRect &area, bool shortColumn)
{
    const int x = area.x() + area.width() + 2;
    const int width = MainSkin::kInformationColumnWidth;
    const int areaBottom = area.y() + area.height();
    QVector<QRect> panels;
    int top = area.y();
    for (int height : kInformationPanelHeights) {
        panels.append(QRect(x, top, width, height));
        top += height + 2;
    }
    if (shortColumn) {
        panels.append(QRect());
        panels.append(QRect());
        return panels;
    }
    // "其它相关" ends 2 pixels above the area's bottom when it is shortened;
    // "帮助信息" fills what is left down to 3 pixels above it. Without room for
    // the help panel the other panel runs to 1 pixel above the bottom.
    int otherHeight = std::min(kOtherPanelMaxHeight, areaBottom - 2 - top);
    const int helpTop = top + otherHeight + 2;
    const int helpHeight = areaBottom - 3 - helpTop;
    if (helpHeight <= 0) {
        otherHeight = std::max(0, areaBottom - 1 - top);
        panels.append(QRect(x, top, width, otherHeight));
        panels.append(QRect());
    } else {
        panels.append(QRect(x, top, width, otherHeight));
        panels.append(QRect(x, helpTop, width, helpHeight));
    }
    return panels;
}

}  // namespace

MainWindowArrangement arrangeMainWindow(Edition edition, QSize window, bool shortColumn)
{
    using namespace MainSkin;
    const int w = window.width();
    const int h = window.height();
    const bool pro = edition == Edition::Professional;
    MainWindowArrangement a;

    // 1. Title bar.
    a.titleLeft = QRect(QPoint(0, 0), kTitleLeft);
    a.closeMark = QRect(w - kCloseMarkWidth, 0, kCloseMarkWidth, kTitleHeight);
    a.fullScreenMark = QRect(a.closeMark.x() - kFullScreenMarkWidth, 0, kFullScreenMarkWidth, kTitleHeight);
    a.restoreMark = QRect(a.fullScreenMark.x() - kRestoreMarkWidth, 0, kRestoreMarkWidth, kTitleHeight);
    a.startMark = QRect(a.restoreMark.x() - kStartMarkWidth, 0, kStartMarkWidth, kTitleHeight);
    a.titleMiddle = QRect(kTitleLeft.width(), 0, std::max(0, a.startMark.x() - kTitleLeft.width()), kTitleLeft.height());

    // 6 before 4: the Lite areas hang below the command row.
    a.commands = commandRects(edition, window);

    // 4. Content areas.
    if (pro) {
        const int left = a.commands.first().x() + a.commands.first().width() + 2;
        a.area = QRect(left, 60, w - left - kInformationColumnWidth - 4, h - 100);
    } else {
        const QRect first = a.commands.first();
        const int top = first.y() + first.height() + 1;
        a.area = QRect(first.x(), top, w - first.x() - 4, h - top - kBarHeight);
    }

    // 7. Information column (computed in both editions; the bar follows it).
    a.informationColumnVisible = pro;
    a.informationPanels = informationPanelRects(a.area, shortColumn);
    const int columnLeft = a.area.x() + a.area.width() + 2;

    // 2. Bottom bar.
    const int barTop = h - kBarHeight;
    a.bar = QRect(0, barTop, pro ? 710 : 550, kBarHeight);
    a.barEnd = QRect(columnLeft - kBarEndWidth, barTop, kBarEndWidth, kBarHeight);
    const int jointLeft = a.bar.x() + a.bar.width();
    a.barJoint = QRect(jointLeft, barTop, std::max(0, a.barEnd.x() - jointLeft), kBarHeight);
    a.barColumn = QRect(columnLeft, barTop, kInformationColumnWidth + 2, kBarHeight);

    // 3. Hit labels of the marks.
    a.closeHit = QRect(w - 45, 0, kMarkHitWidth, kTitleHeight);
    a.fullScreenHit = a.closeHit.translated(-kMarkHitWidth, 0);
    a.restoreHit = a.fullScreenHit.translated(-kMarkHitWidth, 0);
    a.startHit = a.restoreHit.translated(-kMarkHitWidth, 0);

    // 8. Bottom labels.
    const int y = h - 27;
    const int first = a.area.x() + (pro ? 22 : 15);
    const int second = first + kBottomLabelWidth + 6;
    const int third = second + kBottomLabelWidth + 7;
    const int browser = a.area.x() + (pro ? 273 : 265);
    const int help = browser + kBottomLabelWidth + 7;
    const int last = help + kBottomLabelWidth + 7;
    for (int x : {first, second, third, browser, help, last})
        a.bottomLabels.append(QRect(x, y, kBottomLabelWidth, kBottomLabelHeight));
    // "预览相册": in Professional under the command column, left of the
    // others; in Lite, whose labels start at the left edge, at the bar's
    // right end, and on a narrow window right of the sixth label, its lit
    // part clear of it.
    const QRect column = a.commands.first();
    const int preview = pro ? column.x() + (column.width() - kBottomLabelWidth) / 2
                            : std::max(last + kBottomLabelWidth + 7 + kBottomLabelLitMargin,
                                       a.barEnd.x() - kAlbumPreviewLabelGap - kBottomLabelWidth);
    a.bottomLabels.append(QRect(preview, y, kBottomLabelWidth, kBottomLabelHeight));
    a.albumPreviewSpan = QRect(preview - kBottomLabelLitMargin, barTop, kBottomLabelWidth + 2 * kBottomLabelLitMargin,
                               kBarHeight);
    return a;
}

QPair<int, int> bottomBarSpan(int label)
{
    static const QPair<int, int> spans[] = {{0, 89}, {90, 167}, {168, 247}, {262, 340}, {341, 419}, {420, 500}};
    if (label < 0 || label >= int(std::size(spans)))
        return {0, 0};
    return spans[label];
}

QVector<BarStripCopy> bottomBarCopies(int label, int offset)
{
    QVector<BarStripCopy> copies;
    copies.append({false, 200, offset});
    if (label >= 0) {
        const auto [s, e] = bottomBarSpan(label);
        copies.append({true, s + 200, s + offset, e - s});
        copies.append({false, e + 200, e + offset});
    }
    // The wide Professional bar runs past the sheet's right end.
    copies.append({false, 550, 690});
    return copies;
}

int bottomBarSpanOffset(Edition edition, const MainWindowArrangement &arrangement)
{
    // The spans are drawn for the Lite labels, the first at x 19.
    if (edition == Edition::Lite || arrangement.bottomLabels.isEmpty())
        return 0;
    return arrangement.bottomLabels.first().x() - 19;
}

QVector<QPoint> emptyAreaPattern(QSize area)
{
    QVector<QPoint> points;
    const int columns = area.width() / 205;
    const int rows = area.height() / 185;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            points.append(QPoint(c * 205 + 25, r * 180 - 15));
    return points;
}

int nextHelpLineTop(int top, int height)
{
    const int next = top - 1;
    return next + height < 0 ? kHelpLineRestartTop : next;
}

}  // namespace album
