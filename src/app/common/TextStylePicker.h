#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QWidget;

namespace album {

// The lists and boxes that style a line of text, shared by the caption editor
// ("文字特效"), the lyrics settings ("歌词设置") and the karaoke style window
// ("卡拉OK设置"). Each item keeps as its data the word the tables store: the
// colour's name ("clWhite"), the font family, the size ("10"); selecting and
// reading back go by that word, so what an item shows never reaches a table.

// How one window's lists look and take input; the windows differ only here.
struct TextStylePickerLook {
    // What a colour item shows beside its swatch.
    enum class ColourText { Caption, Name };  // "白色" or "clWhite"
    ColourText colourText = ColourText::Caption;
    QColor swatchBorder = Qt::gray;
    // The font and size lists also take typed text; a text that is no entry
    // counts as nothing chosen.
    bool typing = false;
    QStringList sizes;  // the size entries, in list order
};

// The lyrics settings and the karaoke style window: Chinese colour names in
// grey frames, lists only, sizes "10" to "40" (LyricsSizeChoices()).
TextStylePickerLook lyricsStylePickerLook();
// The caption editor: colour names in brown frames, font and size lists that
// take typed text, sizes "10" to "40" (sizePickerEntries()).
TextStylePickerLook captionStylePickerLook();

// A colour list filled with the style colours (StyleColours()), each with a
// 14 x 14 swatch.
QComboBox *createColourChoice(const QString &objectName, const TextStylePickerLook &look, QWidget *parent);
// A font list filled by fillFontChoice().
QComboBox *createFontChoice(const QString &objectName, const TextStylePickerLook &look, QWidget *parent);
// A size list filled with look.sizes.
QComboBox *createSizeChoice(const QString &objectName, const TextStylePickerLook &look, QWidget *parent);

// The program's default face "黑体" first, even where no font of that name
// is installed (the system then substitutes one), then the installed
// families. Private families (the system's own, not meant for users) are left
// out.
QStringList textStyleFontFamilies();
// Fills a font list anew with textStyleFontFamilies() (the fonts of this
// moment) and a size list with `sizes`; the first entry is then selected.
void fillFontChoice(QComboBox *box);
void fillSizeChoice(QComboBox *box, const QStringList &sizes);

// Selects the item whose word is `value`. A value not in the list leaves
// nothing selected; a list that takes typed text then shows it as typed.
void selectChoice(QComboBox *box, const QString &value);
// The word of the chosen item, empty when none is. In a list that takes typed
// text the chosen item is the one whose text is typed exactly.
QString chosenValue(const QComboBox *box);
// `value` becomes the word of the chosen item when one is chosen and stays
// as it is otherwise, so a stored value the list does not hold is kept.
void takeChosenValue(const QComboBox *box, QString &value);
// The name and number of the colour chosen in a colour list, when one is;
// `name` and `number` stay as they are otherwise.
void takeChosenColour(const QComboBox *box, QString &name, QString &number);

// "粗体", "斜体" and "下划线" (CheckBox_cuti, CheckBox_xieti,
// CheckBox_xiahuaxian).
struct FontFlagBoxes {
    QCheckBox *bold = nullptr;
    QCheckBox *italic = nullptr;
    QCheckBox *underline = nullptr;

    QList<QCheckBox *> all() const { return {bold, italic, underline}; }
    void show(bool isBold, bool isItalic, bool isUnderlined) const;
};
FontFlagBoxes createFontFlagBoxes(QWidget *parent);

// The lists and boxes of one text style. The windows keep their choice in a
// type of their own (LyricsStyleChoice, KaraokeStyleChoice, CaptionInput),
// each with the members colourName, colourNumber, font, size, bold, italic and
// underline in the words the tables store.
struct TextStyleBoxes {
    QComboBox *colour = nullptr;
    QComboBox *font = nullptr;
    QComboBox *size = nullptr;
    FontFlagBoxes flags;

    template <typename Choice>
    void show(const Choice &choice) const
    {
        selectChoice(colour, choice.colourName);
        selectChoice(font, choice.font);
        selectChoice(size, choice.size);
        flags.show(choice.bold, choice.italic, choice.underline);
    }
    // A list with nothing chosen leaves its members of `choice` as they are.
    template <typename Choice>
    void take(Choice &choice) const
    {
        takeChosenColour(colour, choice.colourName, choice.colourNumber);
        takeChosenValue(font, choice.font);
        takeChosenValue(size, choice.size);
        choice.bold = flagChecked(flags.bold);
        choice.italic = flagChecked(flags.italic);
        choice.underline = flagChecked(flags.underline);
    }

private:
    static bool flagChecked(const QCheckBox *box);
};

}  // namespace album
