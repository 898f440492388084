#pragma once

#include "app/frame/SkinnedDialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

namespace album::test {

// Every visible label, button, list and group inside `body` lies inside it
// and inside its own parent, is at least as wide as its text needs (labels
// that wrap: as tall as their lines need), and overlaps none of its visible
// siblings.
inline void expectWidgetsFitIn(const QWidget &body)
{
    QList<QWidget *> widgets;
    for (QWidget *w : body.findChildren<QWidget *>()) {
        if (w->isVisible()
            && (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QListWidget *>(w)
                || qobject_cast<QGroupBox *>(w)))
            widgets.append(w);
    }
    ASSERT_FALSE(widgets.isEmpty());
    for (QWidget *w : widgets) {
        const QString name = w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
        SCOPED_TRACE(name.toStdString());
        const QRect inBody(w->mapTo(&body, QPoint(0, 0)), w->size());
        EXPECT_TRUE(body.rect().contains(inBody));
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
        const auto *label = qobject_cast<QLabel *>(w);
        if (qobject_cast<QAbstractButton *>(w) || (label && !label->wordWrap())) {
            EXPECT_GE(w->width(), w->sizeHint().width());
        }
        if (auto *box = qobject_cast<QGroupBox *>(w)) {
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->title()) + 16);
        }
        if (label) {
            EXPECT_GE(w->height(), label->wordWrap() ? label->heightForWidth(w->width()) : w->sizeHint().height());
        }
        for (QWidget *other : widgets) {
            if (other != w && other->parentWidget() == w->parentWidget()) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry())) << other->objectName().toStdString();
            }
        }
    }
}

// The same for a shown dialog's body.
inline void expectWidgetsFit(const SkinnedDialog &dialog) { expectWidgetsFitIn(*dialog.body()); }

}  // namespace album::test
