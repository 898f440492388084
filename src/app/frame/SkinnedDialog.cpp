#include "app/frame/SkinnedDialog.h"

#include "app/frame/SkinMark.h"
#include "app/frame/SkinSheets.h"
#include "app/frame/SkinStyle.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace album {

int SkinnedDialog::titleHeight() { return skinSliceRect(SkinSlice::DialogTitleLeft).height(); }

// paintEvent() scales the DialogBottom slice to this height, which is measured on another slice.
int SkinnedDialog::bottomEdgeHeight() { return skinSliceRect(SkinSlice::DialogBottomSource).height(); }

SkinnedDialog::SkinnedDialog(const QString &caption, QSize size, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_body(new QWidget(this)),
      m_title(new QLabel(caption, this)),
      m_closePicture(new SkinMarkPicture(
          [](MarkState s, qreal ratio) { return SkinSheets::shared().dialogCloseSlice(s, ratio); }, this)),
      m_closeHit(new SkinMarkHit(m_closePicture, this))
{
    setModal(true);
    setWindowTitle(caption);
    setFixedSize(size);
    setMouseTracking(true);

    m_title->setObjectName(QStringLiteral("Label_biaoti"));
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setStyleSheet(QStringLiteral("background: transparent; color: white;"));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(14);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    m_body->setObjectName(QStringLiteral("dialogBody"));
    m_closeHit->setObjectName(QStringLiteral("Label_guanbi"));
    connect(m_closeHit, &SkinMarkHit::activated, this, [this] {
        if (m_closeMarkCloses)
            reject();
    });
    arrange();
}

void SkinnedDialog::arrange()
{
    const int w = width();
    const int h = height();
    m_title->move(10, 10);
    m_title->adjustSize();
    const QRect close = skinSliceRect(SkinSlice::DialogClose);
    m_closePicture->setGeometry(w - close.width(), 0, close.width(), close.height());
    m_closeHit->setGeometry(m_closePicture->geometry());
    m_closeHit->raise();
    // One pixel stays free on each side for the hairlines, which the body would otherwise cover:
    // at width 584 it starts at x 1 and is 582 wide.
    m_body->setGeometry(1, titleHeight(), w - 2, h - titleHeight() - bottomEdgeHeight());
}

void SkinnedDialog::paintEvent(QPaintEvent *)
{
    const SkinSheets &skin = SkinSheets::shared();
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), SkinColours::dialogBody());
    const qreal ratio = devicePixelRatioF();
    const QPixmap left = skin.slice(SkinSlice::DialogTitleLeft, SkinSheet::SmallNormal, ratio);
    const QPixmap middle = skin.slice(SkinSlice::DialogTitleMiddle, SkinSheet::SmallNormal, ratio);
    const QSize leftSize = skinSliceRect(SkinSlice::DialogTitleLeft).size();
    const int closeWidth = skinSliceRect(SkinSlice::DialogClose).width();
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(QRect(leftSize.width(), 0, std::max(0, w - closeWidth - leftSize.width()), leftSize.height()),
                       middle);
    const QPixmap bottom = skin.slice(SkinSlice::DialogBottom, SkinSheet::SmallNormal, ratio);
    painter.drawPixmap(QRect(0, h - bottomEdgeHeight(), w, bottomEdgeHeight()), bottom);
    // A hairline down both sides joins the title to the bottom edge; filled,
    // not stroked, so that on a finer screen it covers its whole pixel
    // column and nothing beside it.
    const int sideHeight = h - bottomEdgeHeight() - titleHeight() + 1;
    painter.fillRect(QRect(0, titleHeight(), 1, sideHeight), SkinColours::frameLine());
    painter.fillRect(QRect(w - 1, titleHeight(), 1, sideHeight), SkinColours::frameLine());
}

void SkinnedDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    arrange();
}

void SkinnedDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange) {
        // The constructor's setWindowTitle() can land here too, so m_title must exist before that
        // call.
        m_title->setText(windowTitle());
        m_title->adjustSize();
    }
}

void SkinnedDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Clears a hover or pressed look left over from the last time the dialog was open.
    m_closePicture->setState(MarkState::Normal);
}

bool SkinnedDialog::inTitleBar(QPoint pos) const
{
    return pos.y() >= 0 && pos.y() < titleHeight() && pos.x() >= 0 && pos.x() < m_closePicture->x();
}

void SkinnedDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && inTitleBar(event->position().toPoint())) {
        m_dragging = true;
        // Grabbed at (300, 210) with the window at (200, 200), the offset is (100, 10); a pointer
        // at (350, 230) then moves the window to (250, 220).
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        setCursor(Qt::SizeAllCursor);
        return;
    }
    QDialog::mousePressEvent(event);
}

void SkinnedDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        return;
    }
    setCursor(inTitleBar(event->position().toPoint()) ? Qt::SizeAllCursor : Qt::ArrowCursor);
    QDialog::mouseMoveEvent(event);
}

void SkinnedDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        unsetCursor();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

}  // namespace album
