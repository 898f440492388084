#pragma once

#include <QString>

class QComboBox;
class QPushButton;
class QWidget;

namespace album {

// The widgets the caption and picture-effect editors share.

// Height of the editors' pickers and single-line fields.
constexpr int kEditorPickerHeight = 24;

// A picker that also takes typed text; a text that is no entry counts as
// nothing chosen, which "添加特效" reports.
QComboBox *typedPicker(const QString &name, QWidget *parent);

// A command button of the editors: never pressed by Enter on its own.
QPushButton *commandButton(const QString &text, const QString &name, QWidget *parent);

}  // namespace album
