/*
 * Builds the strip from which the window is dragged, with marks that each pair a picture with a
 * separate hit label. The constructor creates the pairs and passes the labels' signals on as the
 * bar's own, tagged with the mark they belong to. arrange() then supplies the rectangles that
 * painting and the mouse handlers share, so until it has run there is no title to draw or grab. A
 * drag lives in a flag and an offset, set on press, used on move and ended on release or double
 * click.
 */
#include "app/main_window/TitleBar.h"

#include "app/frame/SkinMark.h"
#include "app/frame/SkinSheets.h"

#include <QMouseEvent>
#include <QPainter>

namespace album {

namespace {

SkinSlice markSlice(TitleMark mark)
{
    switch (mark) {
    case TitleMark::Close:
        return SkinSlice::CloseMark;
    case TitleMark::FullScreen:
        return SkinSlice::FullScreenMark;
    case TitleMark::Restore:
        return SkinSlice::RestoreMark;
    case TitleMark::StartLayout:
        break;
    }
    return SkinSlice::StartMark;
}

const char *markName(TitleMark mark)
{
    switch (mark) {
    case TitleMark::Close:
        return "Image_zhujiemian_3";
    case TitleMark::FullScreen:
        return "Image_zhujiemian_4";
    case TitleMark::Restore:
        return "Image_zhujiemian_5";
    case TitleMark::StartLayout:
        break;
    }
    return "Image_zhujiemian_6";
}

}  // namespace

TitleBar::TitleBar(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("titleBar"));
    // The title is where the window is dragged from.
    setCursor(Qt::SizeAllCursor);
    for (TitleMark mark : {TitleMark::StartLayout, TitleMark::Restore, TitleMark::FullScreen, TitleMark::Close}) {
        const SkinSlice slice = markSlice(mark);
        Mark m;
        m.picture = new SkinMarkPicture(
            [slice](MarkState s, qreal ratio) { return SkinSheets::shared().markSlice(slice, s, ratio); }, this);
        m.picture->setObjectName(QLatin1String(markName(mark)));
        m_marks[mark] = m;
    }
    // The hit labels lie over every picture.
    for (auto &[mark, m] : m_marks) {
        // Qt stacks later siblings higher, so this needs its own loop: made together with the
        // pictures, a hit label would lie under the pictures created after it.
        m.hit = new SkinMarkHit(m.picture, this);
        m.hit->setObjectName(QLatin1String(markName(mark)) + QStringLiteral("_hit"));
        // The lambdas outlive the loop, so they capture this copy by value; before C++20 a
        // structured binding cannot be captured at all.
        const TitleMark which = mark;
        connect(m.hit, &SkinMarkHit::entered, this, [this, which] { Q_EMIT markEntered(which); });
        connect(m.hit, &SkinMarkHit::left, this, [this, which] { Q_EMIT markLeft(which); });
        connect(m.hit, &SkinMarkHit::activated, this, [this, which] { Q_EMIT markActivated(which); });
    }
}

void TitleBar::arrange(const MainWindowArrangement &a)
{
    // The bar ends at the close mark's right edge: a mark at x 980, 30 wide, gives a width of
    // 1010.
    setGeometry(0, 0, a.closeMark.x() + a.closeMark.width(), MainSkin::kTitleHeight);
    m_titleLeft = a.titleLeft;
    m_titleMiddle = a.titleMiddle;
    m_marks[TitleMark::Close].picture->setGeometry(a.closeMark);
    m_marks[TitleMark::FullScreen].picture->setGeometry(a.fullScreenMark);
    m_marks[TitleMark::Restore].picture->setGeometry(a.restoreMark);
    m_marks[TitleMark::StartLayout].picture->setGeometry(a.startMark);
    m_marks[TitleMark::Close].hit->setGeometry(a.closeHit);
    m_marks[TitleMark::FullScreen].hit->setGeometry(a.fullScreenHit);
    m_marks[TitleMark::Restore].hit->setGeometry(a.restoreHit);
    m_marks[TitleMark::StartLayout].hit->setGeometry(a.startHit);
    for (auto &[mark, m] : m_marks)
        m.hit->raise();
    update();
}

// at() throws for a mark the constructor did not enter, where operator[] would add a pair of null
// pointers.
SkinMarkHit *TitleBar::markHit(TitleMark mark) const { return m_marks.at(mark).hit; }

SkinMarkPicture *TitleBar::markPicture(TitleMark mark) const { return m_marks.at(mark).picture; }

void TitleBar::paintEvent(QPaintEvent *)
{
    const SkinSheets &skin = SkinSheets::shared();
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.drawPixmap(m_titleLeft, skin.slice(SkinSlice::TitleLeft, SkinSheet::LargeNormal, ratio));
    if (m_titleMiddle.width() > 0)
        painter.drawPixmap(m_titleMiddle, skin.slice(SkinSlice::TitleMiddle, SkinSheet::LargeNormal, ratio));
}

bool TitleBar::onTitle(QPoint pos) const { return m_titleLeft.contains(pos) || m_titleMiddle.contains(pos); }

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && onTitle(event->position().toPoint())) {
        m_dragging = true;
        // Global coordinates stay valid while the window moves. Pressed at (500, 20) with the
        // frame at (300, 10), the offset is (200, 10); a pointer at (600, 50) then puts the frame
        // at (400, 40).
        m_dragOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    }
}

void TitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
}

void TitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && onTitle(event->position().toPoint())) {
        // Qt sends the second press here instead of to mousePressEvent, so it starts no drag.
        m_dragging = false;
        Q_EMIT doubleClicked();
    }
}

}  // namespace album
