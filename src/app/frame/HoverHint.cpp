/*
 * Ties one widget's pointer events to a HintWindow through an event filter that is a child of that
 * widget, so the filter goes when the widget does.
 */
#include "app/frame/HoverHint.h"

#include "app/frame/HintWindow.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace album {

namespace {

// Watches one widget for its hint; owned by the widget.
class HoverHintFilter : public QObject {
public:
    HoverHintFilter(QWidget *target, HintWindow *hint, QString text)
        : QObject(target), m_hint(hint), m_text(std::move(text))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The QPointer turns null once the hint window is destroyed; a widget that outlives it
        // then shows no hint.
        if (!m_hint)
            return false;
        switch (event->type()) {
        case QEvent::Enter:
            m_hint->ShowFadingHint(m_text);
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_hint->DismissFadingHint();
            break;
        default:
            break;
        }
        // False passes the event on, so a press still reaches the widget.
        return false;
    }

private:
    QPointer<HintWindow> m_hint;
    QString m_text;
};

}  // namespace

void attachHoverHint(QWidget *target, HintWindow *hint, const QString &text)
{
    if (!target || !hint || text.isEmpty())
        return;
    target->installEventFilter(new HoverHintFilter(target, hint, text));
}

}  // namespace album
