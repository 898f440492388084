#pragma once

#include "app/common/TextStylePicker.h"
#include "app/frame/SkinnedDialog.h"
#include "core/music_lyrics/style/LyricsStyleChoice.h"

#include <QMap>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace album {

class LyricsLinePanel;
class Table;

// "歌词设置" (TForm16): the display style of one lyrics row, shown live on a
// 513 x 289 sample of "此处歌词内容" exactly as the album's rule draws it on
// a surface of that size. Six settings, each with a "默认" button that brings
// back the style every lyrics row starts with: colour, font, size, the font
// style (bold, italic, underline), the horizontal and the vertical place.
// "确定" writes the choices into the row's style cells; "取消", the close
// mark and Escape leave the row as it was. A value the lists do not hold (a
// font that is not installed) leaves its list with nothing selected and is
// kept as it is.
class LyricsSettingsDialog : public SkinnedDialog {
    Q_OBJECT
public:
    enum class Group { Colour, Font, Size, FontStyle, Horizontal, Vertical };

    LyricsSettingsDialog(Table &lyrics, int row, QWidget *parent = nullptr);

    static QString sampleText();

    const LyricsStyleChoice &choice() const { return m_choice; }
    QComboBox *colourBox() const { return m_style.colour; }
    QComboBox *fontBox() const { return m_style.font; }
    QComboBox *sizeBox() const { return m_style.size; }
    QCheckBox *boldBox() const { return m_style.flags.bold; }
    QCheckBox *italicBox() const { return m_style.flags.italic; }
    QCheckBox *underlineBox() const { return m_style.flags.underline; }
    // The radio button of a place word ("zuobian" ... "xiamian").
    QRadioButton *placeButton(const QString &word) const { return m_places.value(word); }
    QPushButton *defaultButton(Group group) const { return m_defaults.value(group); }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    LyricsLinePanel *sample() const { return m_sample; }

private:
    void showChoice();
    void restore(Group group);
    void chooseFromBoxes();
    void updateSample();
    void confirm();

    Table &m_lyrics;
    int m_row;
    LyricsStyleChoice m_choice;
    bool m_showing = false;

    LyricsLinePanel *m_sample;
    TextStyleBoxes m_style;
    QButtonGroup *m_horizontal;
    QButtonGroup *m_vertical;
    QMap<QString, QRadioButton *> m_places;
    QMap<Group, QPushButton *> m_defaults;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

}  // namespace album
