#pragma once

#include "app/common/TextStylePicker.h"
#include "app/frame/SkinnedDialog.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"

#include <QMap>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace album {

// The style dialog of the karaoke settings ("卡拉OK设置", TForm48): the
// colour of the unsung and of the sung text, the font, the size ("10" to
// "40"), bold, italic and underline, and simplified or traditional
// characters, each line with a "默认" button. "确定" accepts with the
// choices in choice(); "取消" keeps nothing.
class KaraokeStyleDialog : public SkinnedDialog {
    Q_OBJECT
public:
    enum class Line { Colour, WipeColour, Font, Size, FontStyle, Characters };

    explicit KaraokeStyleDialog(const KaraokeStyleChoice &style, QWidget *parent = nullptr);

    const KaraokeStyleChoice &choice() const { return m_choice; }
    QComboBox *colourBox() const { return m_style.colour; }
    QComboBox *wipeColourBox() const { return m_wipeColour; }
    QComboBox *fontBox() const { return m_style.font; }
    QComboBox *sizeBox() const { return m_style.size; }
    QCheckBox *boldBox() const { return m_style.flags.bold; }
    QCheckBox *italicBox() const { return m_style.flags.italic; }
    QCheckBox *underlineBox() const { return m_style.flags.underline; }
    QRadioButton *simplifiedButton() const { return m_simplified; }
    QRadioButton *traditionalButton() const { return m_traditional; }
    QPushButton *defaultButton(Line line) const { return m_defaults.value(line); }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void showChoice();
    void restore(Line line);
    void chooseFromBoxes();

    KaraokeStyleChoice m_choice;
    bool m_showing = false;
    TextStyleBoxes m_style;  // the colour of the lyrics not yet sung and the font
    QComboBox *m_wipeColour;
    QRadioButton *m_simplified;
    QRadioButton *m_traditional;
    QMap<Line, QPushButton *> m_defaults;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

}  // namespace album
