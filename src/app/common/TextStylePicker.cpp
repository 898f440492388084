/*
 * Builds the colour, font and size lists and the flag boxes of a text style, and moves values
 * between them and the caller's strings. A look decides item text, swatch frame, typing and sizes;
 * the create functions turn it into combo boxes whose item data is the stored word. selectChoice()
 * searches by that data and chosenValue() returns it, so a list filled without data could be
 * neither preset nor read.
 */
#include "app/common/TextStylePicker.h"

#include "app/frame/ScreenPixmap.h"
#include "core/effects/CaptionEditing.h"
#include "core/music_lyrics/style/LyricsSettingsCommand.h"
#include "core/music_lyrics/style/StyleColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

namespace album {

namespace {

QIcon swatch(const QColor &colour, const QColor &border)
{
    QPixmap picture = screenPixmap(QSize(14, 14));
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(border);
    strokePixelFrame(painter, QRect(0, 0, 14, 14));
    return QIcon(picture);
}

QComboBox *choice(const QString &objectName, bool typing, int visibleItems, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setMaxVisibleItems(visibleItems);
    if (typing) {
        box->setEditable(true);
        // With the default policy, Enter would add the typed text as an item without data;
        // findText() would then match it, yet its word would be empty.
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    return box;
}

QCheckBox *flagBox(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(objectName);
    return box;
}

}  // namespace

TextStylePickerLook lyricsStylePickerLook()
{
    TextStylePickerLook look;
    look.sizes = LyricsSizeChoices();
    return look;
}

TextStylePickerLook captionStylePickerLook()
{
    TextStylePickerLook look;
    look.colourText = TextStylePickerLook::ColourText::Name;
    look.swatchBorder = QColor(122, 96, 54);
    look.typing = true;
    look.sizes = sizePickerEntries();
    return look;
}

QComboBox *createColourChoice(const QString &objectName, const TextStylePickerLook &look, QWidget *parent)
{
    // Every colour at once; a colour list never takes typed text.
    QComboBox *box = choice(objectName, false, 20, parent);
    for (const StyleColour &colour : StyleColours()) {
        const QString &text =
            look.colourText == TextStylePickerLook::ColourText::Caption ? colour.caption : colour.name;
        box->addItem(swatch(colour.colour, look.swatchBorder), text, colour.name);
    }
    return box;
}

QComboBox *createFontChoice(const QString &objectName, const TextStylePickerLook &look, QWidget *parent)
{
    QComboBox *box = choice(objectName, look.typing, 16, parent);
    fillFontChoice(box);
    return box;
}

QComboBox *createSizeChoice(const QString &objectName, const TextStylePickerLook &look, QWidget *parent)
{
    QComboBox *box = choice(objectName, look.typing, 16, parent);
    fillSizeChoice(box, look.sizes);
    return box;
}

QStringList textStyleFontFamilies()
{
    QStringList families{QStringLiteral("黑体")};
    for (const QString &family : QFontDatabase::families()) {
        // An installed 黑体 is skipped here because it already stands first, so no family appears
        // twice.
        if (!families.contains(family) && !QFontDatabase::isPrivateFamily(family))
            families << family;
    }
    return families;
}

void fillFontChoice(QComboBox *box)
{
    box->clear();
    for (const QString &family : textStyleFontFamilies())
        box->addItem(family, family);
}

void fillSizeChoice(QComboBox *box, const QStringList &sizes)
{
    box->clear();
    for (const QString &size : sizes)
        box->addItem(size, size);
}

void selectChoice(QComboBox *box, const QString &value)
{
    const int index = box->findData(value);
    // An index of -1 also empties the edit field, so the typed value can only be put in
    // afterwards.
    box->setCurrentIndex(index);
    if (index < 0 && box->isEditable())
        box->setEditText(value);
}

QString chosenValue(const QComboBox *box)
{
    // Typing does not move currentIndex(), so an editable list is looked up by its text. After
    // choosing "12" and typing "12x", the index still points at "12", but findText() gives -1 and
    // the result is empty.
    const int index = box->isEditable() ? box->findText(box->currentText()) : box->currentIndex();
    return index < 0 ? QString() : box->itemData(index).toString();
}

void takeChosenValue(const QComboBox *box, QString &value)
{
    const QString chosen = chosenValue(box);
    if (!chosen.isEmpty())
        value = chosen;
}

void takeChosenColour(const QComboBox *box, QString &name, QString &number)
{
    const int index = StyleColourIndex(chosenValue(box));
    // Returning before either string is written keeps name and number a pair from the same colour.
    if (index < 0)
        return;
    const StyleColour colour = StyleColours()[index];
    name = colour.name;
    number = colour.number;
}

void FontFlagBoxes::show(bool isBold, bool isItalic, bool isUnderlined) const
{
    bold->setChecked(isBold);
    italic->setChecked(isItalic);
    underline->setChecked(isUnderlined);
}

// Defined here because the header only forward-declares QCheckBox, so the take() template there
// cannot call isChecked() itself.
bool TextStyleBoxes::flagChecked(const QCheckBox *box) { return box->isChecked(); }

FontFlagBoxes createFontFlagBoxes(QWidget *parent)
{
    // The values fill bold, italic and underline by position; all three have the same pointer
    // type, so a swapped order would still compile.
    return {flagBox(QStringLiteral("粗体"), QStringLiteral("CheckBox_cuti"), parent),
            flagBox(QStringLiteral("斜体"), QStringLiteral("CheckBox_xieti"), parent),
            flagBox(QStringLiteral("下划线"), QStringLiteral("CheckBox_xiahuaxian"), parent)};
}

}  // namespace album
