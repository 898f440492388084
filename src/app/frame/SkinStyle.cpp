#include "app/frame/SkinStyle.h"

#include "core/platform/ChineseFonts.h"
#include "core/platform/ColourNumber.h"

#include <QApplication>
#include <QFont>

namespace album {

namespace SkinColours {
QColor mainWindow() { return colourFromNumber(1185821); }
QColor dialogBody() { return QColor(38, 32, 25); }
QColor panel() { return QColor(24, 20, 15); }
// Equal to #ece2ce, the general text colour in the style sheet; change both together.
QColor text() { return QColor(236, 226, 206); }
// Equal to #c9a45c, which the style sheet uses for hovered and default button borders.
QColor accent() { return QColor(201, 164, 92); }
QColor frameLine() { return QColor(120, 96, 54); }
QColor hintBackground() { return colourFromNumber(4456584); }
}  // namespace SkinColours

QString skinStyleSheet()
{
    return QStringLiteral(R"(
QWidget { color: #ece2ce; }
QDialog, QWidget#dialogBody { background: transparent; }
QFileDialog { background: #262019; }
QPushButton {
    color: #f3e6c4; border: 1px solid #7a6036; border-radius: 3px; padding: 2px 8px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a3b27, stop:1 #2c2318);
}
QPushButton:hover {
    border-color: #c9a45c;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6a5332, stop:1 #3d3020);
}
QPushButton:pressed { background: #241c12; padding-top: 3px; padding-left: 9px; }
QPushButton:default { border-color: #c9a45c; }
QPushButton:focus { border-color: #f0d68a; }
QPushButton:disabled { color: #7c705c; border-color: #4a3d2a; }
QTableView, QListView, QTreeView, QTextEdit, QPlainTextEdit {
    background: #181410; alternate-background-color: #201a13; color: #ece2ce;
    border: 1px solid #5a4629; selection-background-color: #7a5e2e; selection-color: #fff6de;
    gridline-color: #3a2f20;
}
QHeaderView::section {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a3b27, stop:1 #2c2318);
    color: #f0d68a; border: 0px; border-right: 1px solid #5a4629; border-bottom: 1px solid #7a6036;
    padding: 2px 6px;
}
QTableCornerButton::section { background: #2c2318; border: 0px; }
QScrollBar:vertical { background: #1e1912; width: 14px; margin: 0px; }
QScrollBar:horizontal { background: #1e1912; height: 14px; margin: 0px; }
QScrollBar::handle { background: #6a5332; border-radius: 4px; min-height: 24px; min-width: 24px; }
QScrollBar::handle:hover { background: #8f7143; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QLineEdit, QSpinBox, QComboBox {
    background: #181410; color: #ece2ce; border: 1px solid #7a6036; border-radius: 2px; padding: 1px 4px;
    selection-background-color: #7a5e2e;
}
QComboBox QAbstractItemView { background: #181410; color: #ece2ce; selection-background-color: #7a5e2e; }
QCheckBox, QRadioButton { color: #ece2ce; spacing: 6px; }
QRadioButton::indicator { width: 12px; height: 12px; border-radius: 7px; border: 1px solid #a8864a; background: #181410; }
QRadioButton::indicator:checked {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 #f0d68a, stop:0.45 #c9a45c, stop:0.55 #181410, stop:1 #181410);
}
QRadioButton::indicator:hover, QCheckBox::indicator:hover { border-color: #f0d68a; }
QCheckBox::indicator { width: 12px; height: 12px; border-radius: 2px; border: 1px solid #a8864a; background: #181410; }
QCheckBox::indicator:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0d68a, stop:1 #c9a45c); }
QRadioButton:disabled, QCheckBox:disabled { color: #7c705c; }
QProgressBar {
    background: #181410; border: 1px solid #7a6036; border-radius: 3px; color: #fff6de; text-align: center;
}
QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #8a6a30, stop:1 #d8b060); }
QMenu { background: #261f17; color: #ece2ce; border: 1px solid #7a6036; }
QMenu::item { padding: 4px 22px; }
QMenu::item:selected { background: #7a5e2e; color: #fff6de; }
QMenu::separator { height: 1px; background: #5a4629; margin: 3px 6px; }
QSlider::groove:horizontal { height: 4px; background: #4a3b27; border-radius: 2px; }
QSlider::handle:horizontal { width: 12px; margin: -5px 0; background: #c9a45c; border-radius: 6px; }
)");
}

void applySkin(QApplication &app)
{
    installChineseFontSubstitutes();
    // Starting from the current font keeps its other properties; just the families and the size
    // are replaced.
    QFont font = QApplication::font();
    font.setFamilies(chineseFontFamilies(QStringLiteral("宋体")));
    // A size in pixels, unlike one in points, does not vary with the screen's logical DPI.
    font.setPixelSize(12);
    QApplication::setFont(font);
    // This replaces any style sheet the application had. A widget's own sheet, such as
    // LinkLabel's, still takes precedence over it.
    app.setStyleSheet(skinStyleSheet());
}

}  // namespace album
