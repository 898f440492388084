/*
 * Fills combo boxes with a caption to show and a string as item data, then selects and reads
 * entries through that data, so the text in the box can differ from the value callers work with.
 */
#include "app/music_lyrics/StyleChoiceBoxes.h"

#include "core/music_lyrics/style/LyricsSettingsCommand.h"
#include "core/music_lyrics/style/StyleColours.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

namespace album {

namespace {

QIcon swatch(const QColor &colour)
{
    QPixmap picture(14, 14);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    // With a one-pixel pen the outline reaches one pixel past the given width and height, so 13
    // puts it on the last row and column of the 14-pixel picture.
    painter.drawRect(0, 0, 13, 13);
    return QIcon(picture);
}

}  // namespace

void fillColourChoice(QComboBox *box)
{
    box->clear();
    for (const StyleColour &colour : StyleColours())
        box->addItem(swatch(colour.colour), colour.caption, colour.name);
}

void fillFontChoice(QComboBox *box)
{
    box->clear();
    QStringList families = QFontDatabase::families();
    const QString standard = QStringLiteral("黑体");
    if (!families.contains(standard))
        families.prepend(standard);
    for (const QString &family : families)
        box->addItem(family, family);
}

void fillSizeChoice(QComboBox *box)
{
    box->clear();
    for (const QString &size : LyricsSizeChoices())
        box->addItem(size, size);
}

// findData gives -1 for an unknown value, and index -1 is how a combo box is told to select
// nothing.
void selectChoice(QComboBox *box, const QString &value) { box->setCurrentIndex(box->findData(value)); }

QString chosenValue(const QComboBox *box)
{
    return box->currentIndex() < 0 ? QString() : box->currentData().toString();
}

void takeChosenColour(const QComboBox *box, QString &name, QString &number)
{
    // The stored name is looked up again because the item data does not carry the colour's number.
    const int index = StyleColourIndex(chosenValue(box));
    if (index < 0)
        return;
    const StyleColour colour = StyleColours()[index];
    name = colour.name;
    number = colour.number;
}

}  // namespace album
