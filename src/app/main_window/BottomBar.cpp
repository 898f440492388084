/*
 * Draws the bar along the bottom of the main window and turns its captions into enter, leave and
 * click signals that carry the label's number. The lit label is the state that drives the picture:
 * entering or leaving a caption goes through highlight(), which composes the strip into m_bar, and
 * paintEvent() then lays the joint, end and column pieces over it. Layout rectangles arrive in
 * window coordinates and are shifted up by the bar's top before use. arrange() supplies them, so
 * it has to run before there is a bar to paint.
 */
#include "app/main_window/BottomBar.h"

#include "app/frame/SkinSheets.h"

#include <QMouseEvent>
#include <QPainter>

namespace album {

BarLabel::BarLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("background: transparent; color: #f3e6c4;"));
}

void BarLabel::enterEvent(QEnterEvent *) { Q_EMIT entered(); }

void BarLabel::leaveEvent(QEvent *) { Q_EMIT left(); }

// A click counts on release, so pressing a caption and letting go outside it does nothing.
void BarLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

BottomBar::BottomBar(Edition edition, QWidget *window) : QWidget(window), m_edition(edition)
{
    setObjectName(QStringLiteral("bottomBar"));
    static const char *const names[kBottomLabelCount] = {
        "Label_xiangpian_tubiao", "Label_yinyue_tubiao",   "Label_geci_tubiao",  "Label_datupian_liulan",
        "Label_bangzhu_wenjian",  "Label_zuihou",          "Label_yulan_xiangce"};
    const QVector<BottomLabelInfo> infos = bottomLabels(edition);
    for (int i = 0; i < infos.size(); ++i) {
        auto *label = new BarLabel(infos[i].caption, this);
        label->setObjectName(QLatin1String(names[i]));
        // The index doubles as the BottomLabel value, so the names, bottomLabels() and the enum
        // have to keep one order.
        const auto which = BottomLabel(i);
        connect(label, &BarLabel::entered, this, [this, i, which] {
            highlight(i);
            Q_EMIT labelEntered(which);
        });
        connect(label, &BarLabel::left, this, [this, which] {
            highlight(-1);
            Q_EMIT labelLeft(which);
        });
        connect(label, &BarLabel::clicked, this, [this, which] { Q_EMIT labelClicked(which); });
        m_labels.append(label);
    }
}

void BottomBar::arrange(const MainWindowArrangement &a)
{
    m_arrangement = a;
    m_spanOffset = bottomBarSpanOffset(m_edition, a);
    const int top = a.bar.y();
    // The bar reaches at least across the window: if the pieces end at x 1050, a 1024 wide window
    // gives a width of 1050 and a 1280 wide one gives 1280.
    const int right = std::max(a.barColumn.x() + a.barColumn.width(), a.barEnd.x() + a.barEnd.width());
    setGeometry(0, top, std::max(right, parentWidget()->width()), a.bar.height());
    for (int i = 0; i < m_labels.size(); ++i) {
        m_labels[i]->setGeometry(a.bottomLabels[i].translated(0, -top));
        m_labels[i]->raise();
    }
    // The label is the same, but the picture depends on the new bar size and span offset, so it is
    // built again.
    highlight(m_highlighted);
}

void BottomBar::highlight(int label)
{
    m_highlighted = label;
    buildBarPicture();
    update();
}

void BottomBar::buildBarPicture()
{
    const int label = m_highlighted;
    const SkinSheets &skin = SkinSheets::shared();
    const qreal ratio = devicePixelRatioF();
    const int scale = SkinSheets::sheetScale(ratio);
    const QRect barRect(QPoint(0, 0), m_arrangement.bar.size());
    // Sized in device pixels: at scale 2 a 1000 x 60 bar gets a 2000 x 120 pixmap, and the ratio
    // set next lets the painter go on in logical units.
    QPixmap bar(barRect.size() * scale);
    bar.setDevicePixelRatio(scale);
    QPainter painter(&bar);
    // Left of a shifted strip the bar continues plain.
    painter.drawPixmap(barRect, skin.slice(SkinSlice::BarJoint, SkinSheet::LargeNormal, ratio));
    // "预览相册" lies beyond the strip's spans: its own part is lit when painted.
    const int strip = label == int(BottomLabel::AlbumPreview) ? -1 : label;
    painter.drawPixmap(0, 0, skin.barPicture(bottomBarCopies(strip, m_spanOffset), barRect.width(), ratio));
    painter.end();
    m_bar = bar;
}

void BottomBar::paintEvent(QPaintEvent *)
{
    const SkinSheets &skin = SkinSheets::shared();
    const qreal ratio = devicePixelRatioF();
    // The window may have moved to a screen of another density.
    if (m_bar.devicePixelRatio() != SkinSheets::sheetScale(ratio))
        buildBarPicture();
    QPainter painter(this);
    painter.fillRect(rect(), QColor(29, 24, 18));
    const int top = m_arrangement.bar.y();
    painter.drawPixmap(m_arrangement.bar.topLeft() - QPoint(0, top), m_bar);
    const auto draw = [&](const QRect &where, SkinSlice slice) {
        if (where.width() > 0)
            painter.drawPixmap(where.translated(0, -top), skin.slice(slice, SkinSheet::LargeNormal, ratio));
    };
    draw(m_arrangement.barJoint, SkinSlice::BarJoint);
    draw(m_arrangement.barEnd, SkinSlice::BarEnd);
    draw(m_arrangement.barColumn, SkinSlice::BarColumn);
    // Painted after the joint, end and column pieces so that they cannot cover it.
    if (m_highlighted == int(BottomLabel::AlbumPreview) && !m_arrangement.albumPreviewSpan.isEmpty())
        painter.drawPixmap(m_arrangement.albumPreviewSpan.translated(0, -top),
                           skin.slice(SkinSlice::BarJoint, SkinSheet::LargeHover, ratio));
}

}  // namespace album
