/*
 * Builds the colour list of the text-style windows by walking the platform's colour names in their
 * order and joining each with its number, caption and QColor. The list is built anew on every
 * call, and the index lookup searches such a fresh list, so an index fits the list as long as the
 * names keep their order.
 */
#include "core/music_lyrics/style/StyleColours.h"

#include "core/platform/NamedColours.h"
#include "core/platform/ColourNumber.h"

#include <QHash>

namespace album {

namespace {

QString captionOf(const QString &name)
{
    static const QHash<QString, QString> captions = {
        {QStringLiteral("clBlack"), QStringLiteral("黑色")},      {QStringLiteral("clMaroon"), QStringLiteral("栗色")},
        {QStringLiteral("clGreen"), QStringLiteral("绿色")},      {QStringLiteral("clOlive"), QStringLiteral("橄榄色")},
        {QStringLiteral("clNavy"), QStringLiteral("藏青色")},     {QStringLiteral("clPurple"), QStringLiteral("紫色")},
        {QStringLiteral("clTeal"), QStringLiteral("青色")},       {QStringLiteral("clGray"), QStringLiteral("灰色")},
        {QStringLiteral("clSilver"), QStringLiteral("银色")},     {QStringLiteral("clRed"), QStringLiteral("红色")},
        {QStringLiteral("clLime"), QStringLiteral("酸橙色")},     {QStringLiteral("clYellow"), QStringLiteral("黄色")},
        {QStringLiteral("clBlue"), QStringLiteral("蓝色")},       {QStringLiteral("clFuchsia"), QStringLiteral("紫红色")},
        {QStringLiteral("clAqua"), QStringLiteral("水绿色")},     {QStringLiteral("clWhite"), QStringLiteral("白色")},
        {QStringLiteral("clMoneyGreen"), QStringLiteral("钱绿色")}, {QStringLiteral("clSkyBlue"), QStringLiteral("天蓝色")},
        {QStringLiteral("clCream"), QStringLiteral("乳白色")},    {QStringLiteral("clMedGray"), QStringLiteral("中灰色")},
    };
    // A name missing from the table is shown as itself, so a colour added to the names still gets
    // a visible text.
    return captions.value(name, name);
}

}  // namespace

QVector<StyleColour> StyleColours()
{
    QVector<StyleColour> colours;
    for (const QString &name : namedColourNames()) {
        // A name without a number falls back to 0, which is black in the 0x00BBGGRR form.
        const quint32 number = namedColourNumber(name).value_or(0);
        colours.append({name, QString::number(number), captionOf(name), colourFromNumber(number)});
    }
    return colours;
}

int StyleColourIndex(const QString &name)
{
    const QVector<StyleColour> colours = StyleColours();
    for (qsizetype i = 0; i < colours.size(); ++i) {
        // The comparison is exact and case-sensitive: "clwhite" does not match "clWhite".
        if (colours[i].name == name)
            return int(i);
    }
    return -1;
}

}  // namespace album
