/*
 * Creates the editable pickers and command buttons of the editors, each with an object name, a
 * parent and a fixed height.
 */
#include "app/effects/EditorWidgets.h"

#include <QComboBox>
#include <QPushButton>

namespace album {

QComboBox *typedPicker(const QString &name, QWidget *parent)
{
    auto *picker = new QComboBox(parent);
    picker->setObjectName(name);
    picker->setEditable(true);
    // Without this, Enter would add the typed text to the list as a new entry.
    picker->setInsertPolicy(QComboBox::NoInsert);
    picker->setMaxVisibleItems(16);
    picker->setFixedHeight(kEditorPickerHeight);
    return picker;
}

QPushButton *commandButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFixedHeight(28);
    return button;
}

}  // namespace album
