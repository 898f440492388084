/*
 * Makes a label emit clicked() for a left press and release over it or for Space, and restores its
 * underline after each font change.
 */
#include "app/frame/LinkLabel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace album {

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setStyleSheet(QStringLiteral("QLabel { color: #8cc8ff; background: transparent; }"
                                 "QLabel:hover { color: #c0e2ff; }"));
    keepUnderlined();
}

void LinkLabel::keepUnderlined()
{
    // Also ends the recursion: setFont() raises another FontChange, which comes back here with the
    // underline already set.
    if (font().underline())
        return;
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void LinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // Whatever font it is given, a link stays underlined.
    if (event->type() == QEvent::FontChange)
        keepUnderlined();
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        // The label receives the release even when the pointer was dragged off it, so the position
        // decides: outside rect() the press is forgotten without a click.
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace album
