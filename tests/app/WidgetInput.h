#pragma once

// Driving widgets as the user does, with QTest: a click at the centre and
// typing into a line edit.

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace album::test {

// Clicks the middle of `widget` with the left button.
inline void click(QWidget *widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Replaces what `edit` holds by `text` (nothing: emptied): ASCII typed key
// by key, Chinese committed by the input method as it is for the user.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(edit, ch.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QCoreApplication::sendEvent(edit, &commit);
        }
    }
    ASSERT_EQ(edit->text(), text);
}

}  // namespace album::test
