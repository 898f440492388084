// The text-style lists of the caption editor, the lyrics settings and the
// karaoke style window: what each look lists, and that a stored word selects
// its item and reads back unchanged.

#include "WidgetInput.h"

#include "app/common/TextStylePicker.h"

#include "core/music_lyrics/style/StyleColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// Each window's look and what it must show: the lyrics and karaoke windows
// Chinese colour names in grey frames, the caption editor colour names in
// brown frames and lists that take typed text.
struct Variant {
    // Names the look in the failure output.
    const char *what;
    TextStylePickerLook look;
    // Tells whether the colour list shows each colour's caption or its name. The word kept with
    // the item is the name in both cases.
    bool chineseColours;
    QColor swatchBorder;
    // Applies to the font and size lists. The colour list takes no typed text in either look.
    bool typing;
};

// These entries are built during static initialisation, normally before main runs, so the two look
// functions must not depend on a running application.
const Variant kVariants[] = {{"lyrics", lyricsStylePickerLook(), true, Qt::gray, false},
                             {"caption", captionStylePickerLook(), false, QColor(122, 96, 54), true}};

// Both ends are included, which makes 40 - 10 + 1 = 31 entries.
QStringList sizesTenToForty()
{
    QStringList sizes;
    for (int size = 10; size <= 40; ++size)
        sizes << QString::number(size);
    return sizes;
}

// Collects what the user sees. Together with itemWords it tells the shown text apart from the word
// kept behind it.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Collects the words kept as item data, which a window stores and reads back. An item without data
// would give an empty text and so fail the comparison.
QStringList itemWords(const QComboBox *box)
{
    QStringList words;
    for (int i = 0; i < box->count(); ++i)
        words << box->itemData(i).toString();
    return words;
}

TEST(TextStylePickerTest, EachLookListsTheColoursFontsAndSizesItsWindowShows)
{
    for (const Variant &variant : kVariants) {
        SCOPED_TRACE(variant.what);
        const TextStylePickerLook &look = variant.look;
        QWidget parent;
        QComboBox *colour = createColourChoice(QStringLiteral("ColorBox_test"), look, &parent);
        QComboBox *font = createFontChoice(QStringLiteral("ComboBox_ziti"), look, &parent);
        QComboBox *size = createSizeChoice(QStringLiteral("ComboBox_daxiao"), look, &parent);
        EXPECT_EQ(colour->parent(), &parent);
        EXPECT_EQ(colour->objectName(), QStringLiteral("ColorBox_test"));
        EXPECT_EQ(font->objectName(), QStringLiteral("ComboBox_ziti"));
        EXPECT_EQ(size->objectName(), QStringLiteral("ComboBox_daxiao"));

        // Colours: the caption or the name shown, the name kept, a framed swatch.
        const QVector<StyleColour> colours = StyleColours();
        ASSERT_EQ(colour->count(), colours.size());
        EXPECT_FALSE(colour->isEditable());
        for (int i = 0; i < colour->count(); ++i) {
            const StyleColour &expected = colours[i];
            SCOPED_TRACE(expected.name.toStdString());
            EXPECT_EQ(colour->itemText(i), variant.chineseColours ? expected.caption : expected.name);
            EXPECT_EQ(colour->itemData(i).toString(), expected.name);
            // 14 x 14 window pixels at the screen's device pixels (ratio 2
            // under the Scale2 tests): a one-pixel frame that covers its
            // window pixels wholly, the colour inside.
            const QPixmap picture = colour->itemIcon(i).pixmap(14, 14);
            const int r = int(colour->devicePixelRatioF());
            ASSERT_EQ(picture.devicePixelRatio(), r);
            const QImage swatch = picture.toImage();
            ASSERT_EQ(swatch.size(), QSize(14, 14) * r);
            for (int d = 0; d < r; ++d) {
                EXPECT_EQ(QColor(swatch.pixel(d, d)), variant.swatchBorder);
                EXPECT_EQ(QColor(swatch.pixel(14 * r - 1 - d, 14 * r - 1 - d)), variant.swatchBorder);
            }
            EXPECT_EQ(QColor(swatch.pixel(r, 7 * r)), expected.colour);
            EXPECT_EQ(QColor(swatch.pixel(7 * r, 7 * r)), expected.colour);
        }
        EXPECT_EQ(colour->itemText(15), variant.chineseColours ? QStringLiteral("白色") : QStringLiteral("clWhite"));

        // Fonts: "黑体" first and once, then every user family, none private.
        const QStringList fonts = itemTexts(font);
        ASSERT_FALSE(fonts.isEmpty());
        EXPECT_EQ(fonts.first(), QStringLiteral("黑体"));
        EXPECT_EQ(fonts.count(QStringLiteral("黑体")), 1);
        EXPECT_EQ(itemWords(font), fonts);
        EXPECT_EQ(font->isEditable(), variant.typing);
        for (const QString &family : fonts)
            EXPECT_FALSE(QFontDatabase::isPrivateFamily(family)) << family.toStdString();
        for (const QString &family : QFontDatabase::families()) {
            if (!QFontDatabase::isPrivateFamily(family)) {
                EXPECT_TRUE(fonts.contains(family)) << family.toStdString();
            }
        }
        EXPECT_EQ(fonts, textStyleFontFamilies());

        // Sizes: "10" to "40", each its own word.
        EXPECT_EQ(itemTexts(size), sizesTenToForty());
        EXPECT_EQ(itemWords(size), sizesTenToForty());
        EXPECT_EQ(size->isEditable(), variant.typing);
        EXPECT_EQ(size->currentText(), QStringLiteral("10"));
    }
}

// Runs one table of stored words through both looks. What reads back is the same in both, but the
// shown text can differ: a list that takes typed text still shows an unlisted word such as 99,
// while a closed list shows nothing.
TEST(TextStylePickerTest, AStoredWordSelectsItsItemAndReadsBackUnchanged)
{
    enum class List { Colour, Font, Size };
    const struct {
        const char *what;
        List list;
        const char *stored;
        // Kept apart from the shown text because a word can be visible in the caption look without
        // counting as chosen.
        const char *chosen;        // what reads back; empty for nothing chosen
        const char *shownLyrics;   // the text the lyrics look shows
        const char *shownCaption;  // the text the caption look shows
    } cases[] = {
        {"colour", List::Colour, "clRed", "clRed", "红色", "clRed"},
        {"first colour", List::Colour, "clBlack", "clBlack", "黑色", "clBlack"},
        {"colour by caption", List::Colour, "红色", "", "", ""},
        {"unknown colour", List::Colour, "clPink", "", "", ""},
        {"default font", List::Font, "黑体", "黑体", "黑体", "黑体"},
        {"font not installed", List::Font, "没有这种字体", "", "", "没有这种字体"},
        {"size", List::Size, "24", "24", "24", "24"},
        {"last size", List::Size, "40", "40", "40", "40"},
        {"size off the list", List::Size, "99", "", "", "99"},
        {"empty", List::Size, "", "", "", ""},
    };
    for (const Variant &variant : kVariants) {
        QWidget parent;
        // The order must follow the List enumeration, whose value is used as the index into this
        // array.
        QComboBox *boxes[] = {createColourChoice(QStringLiteral("colour"), variant.look, &parent),
                              createFontChoice(QStringLiteral("font"), variant.look, &parent),
                              createSizeChoice(QStringLiteral("size"), variant.look, &parent)};
        // Taking typed text is what sets the caption look apart in kVariants, so the flag picks
        // the column of expected text.
        const bool caption = variant.typing;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(variant.what) + ": " + c.what);
            QComboBox *box = boxes[int(c.list)];
            // Another item first: a word the list does not hold must not
            // leave it chosen.
            box->setCurrentIndex(box->count() - 1);
            // For a word that is the last entry, such as size 40, the item is already selected,
            // and choosing it again must leave it so.
            selectChoice(box, QString::fromUtf8(c.stored));
            EXPECT_EQ(chosenValue(box), QString::fromUtf8(c.chosen));
            EXPECT_EQ(box->currentText(), QString::fromUtf8(caption ? c.shownCaption : c.shownLyrics));
            // An empty expected word stands for nothing chosen, and then the box's index has to be
            // negative as well.
            EXPECT_EQ(box->currentIndex() >= 0, *c.chosen != '\0');
        }
    }
}

// Types into the lists of the caption look and checks that the text stays as typed, while it
// counts as a choice only when it equals an entry exactly.
TEST(TextStylePickerTest, TypedTextCountsOnlyWhenItIsAnEntry)
{
    QWidget parent;
    QComboBox *size = createSizeChoice(QStringLiteral("size"), captionStylePickerLook(), &parent);
    QComboBox *font = createFontChoice(QStringLiteral("font"), captionStylePickerLook(), &parent);
    // An installed family that starts no other one, so that the list's
    // completion adds nothing to it while it is typed.
    const QStringList families = textStyleFontFamilies();
    QString family;
    // The first family is skipped because it has a case of its own below. The pattern matches
    // families that begin with the candidate, ignoring case, and the candidate always matches
    // itself, so a count of 1 means no other. With Noto Sans and Noto Sans Mono installed, the
    // former counts 2 and is passed over.
    for (const QString &candidate : families.mid(1)) {
        if (families.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(candidate),
                                               QRegularExpression::CaseInsensitiveOption))
                .size() == 1) {
            family = candidate;
            break;
        }
    }
    // The font cases need such a family, so the test fails here on a machine whose fonts offer
    // none.
    ASSERT_FALSE(family.isEmpty());
    const struct {
        QComboBox *box;
        QString typed;
        // The cases with a blank before or after the number expect nothing chosen: typed text is
        // not trimmed to make it fit an entry.
        QString chosen;  // empty for nothing chosen
    } cases[] = {
        {size, QStringLiteral("20"), QStringLiteral("20")},
        {size, QStringLiteral("5"), QString()},
        {size, QStringLiteral("99"), QString()},
        {size, QStringLiteral(" 20"), QString()},
        {size, QStringLiteral("10 "), QString()},
        {size, QString(), QString()},
        {size, QStringLiteral("黑体"), QString()},
        {font, QStringLiteral("黑体"), QStringLiteral("黑体")},
        {font, family, family},
        {font, QStringLiteral("没有这种字体"), QString()},
        {font, QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + ": " + c.typed.toStdString());
        // Starts from a real choice, 11 in the size list. Typing 5 must then read back as nothing,
        // not as the entry selected before.
        selectChoice(c.box, c.box->itemText(1));
        typeInto(c.box->lineEdit(), c.typed);
        // Also shows that the list's completion added nothing to the text while it was typed.
        EXPECT_EQ(c.box->currentText(), c.typed);
        EXPECT_EQ(chosenValue(c.box), c.chosen);
    }
}

// The members the windows' style choices share.
struct StyleWords {
    // TextStyleBoxes::show and take work on this local type directly, so the member names here
    // have to match the ones they use.
    QString colourName;
    QString colourNumber;
    QString font;
    QString size;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // Flattens a style into texts so that one comparison covers the whole of it and a failure
    // prints readable values. Italic alone gives -, I, - in the last three places.
    QStringList cells() const
    {
        return {colourName, colourNumber, font, size, bold ? "B" : "-", italic ? "I" : "-", underline ? "U" : "-"};
    }
};

// Shows styles in the boxes and takes them back in three rounds that build on each other: words
// the lists lack, words they hold, and choices made in the lists themselves. The same boxes and
// the same style are used throughout.
TEST(TextStylePickerTest, AShownStyleReadsBackAndWhatNoListHoldsIsKept)
{
    QWidget parent;
    const TextStyleBoxes boxes{createColourChoice(QStringLiteral("colour"), lyricsStylePickerLook(), &parent),
                               createFontChoice(QStringLiteral("font"), lyricsStylePickerLook(), &parent),
                               createSizeChoice(QStringLiteral("size"), lyricsStylePickerLook(), &parent),
                               createFontFlagBoxes(&parent)};

    // Words no list holds: shown as nothing chosen, read back unchanged.
    const StyleWords odd{"clOld", "123", "没有这种字体", "77", true, false, true};
    boxes.show(odd);
    // The style to be read into starts with the stored words. Where a list has nothing chosen,
    // take has to leave the word that is already there.
    StyleWords read = odd;
    boxes.take(read);
    EXPECT_EQ(read.cells(), odd.cells());

    // Words the lists hold: the colour's number comes with its name.
    boxes.show(StyleWords{"clYellow", "1", "黑体", "30", false, true, false});
    boxes.take(read);
    EXPECT_EQ(read.cells(), (QStringList{"clYellow", "65535", "黑体", "30", "-", "I", "-"}));

    // Chosen in the lists: each list's word replaces the stored one.
    boxes.colour->setCurrentIndex(boxes.colour->findText(QStringLiteral("红色")));
    boxes.size->setCurrentIndex(boxes.size->count() - 1);
    boxes.flags.underline->setChecked(true);
    // The font and the italic box were not touched since the last show, so their values must come
    // through unchanged beside the new ones.
    boxes.take(read);
    EXPECT_EQ(read.cells(), (QStringList{"clRed", "255", "黑体", "40", "-", "I", "U"}));
}

// Checks the number, captions, object names and order of the flag boxes, then that the three
// arguments of show reach the right boxes.
TEST(TextStylePickerTest, FontFlagBoxesShowEachFlagOnItsOwnBox)
{
    QWidget parent;
    const FontFlagBoxes flags = createFontFlagBoxes(&parent);
    ASSERT_EQ(flags.all().size(), 3);
    QStringList texts;
    QStringList names;
    for (QCheckBox *box : flags.all()) {
        texts << box->text();
        names << box->objectName();
    }
    EXPECT_EQ(texts, QStringList({"粗体", "斜体", "下划线"}));
    EXPECT_EQ(names, QStringList({"CheckBox_cuti", "CheckBox_xieti", "CheckBox_xiahuaxian"}));
    // The first two rounds are exact opposites, so each box is seen both ticked and cleared, and
    // swapped arguments would show up in at least one round. The boxes are reused, so the last
    // round also proves that show clears a tick left by the one before.
    for (const auto &[bold, italic, underline] :
         {std::tuple{true, false, true}, std::tuple{false, true, false}, std::tuple{false, false, false}}) {
        flags.show(bold, italic, underline);
        EXPECT_EQ(flags.bold->isChecked(), bold);
        EXPECT_EQ(flags.italic->isChecked(), italic);
        EXPECT_EQ(flags.underline->isChecked(), underline);
    }
}

}  // namespace
