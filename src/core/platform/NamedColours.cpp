/*
 * Keeps one fixed table of colour names with their numbers and walks it both to list the names and
 * to look up a number, so a listed name is also found by the lookup.
 */
#include "core/platform/NamedColours.h"

namespace album {

namespace {

struct NamedColour {
    const char *name;
    // clRed is 0x0000FF and clBlue 0xFF0000: red sits in the lowest byte, the reverse of QRgb.
    quint32 number;  // 0x00BBGGRR
};

constexpr NamedColour kColours[] = {
    {"clBlack", 0x000000},   {"clMaroon", 0x000080}, {"clGreen", 0x008000},   {"clOlive", 0x008080},
    {"clNavy", 0x800000},    {"clPurple", 0x800080}, {"clTeal", 0x808000},    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},  {"clRed", 0x0000FF},    {"clLime", 0x00FF00},    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},    {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},   {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
};

}  // namespace

QStringList namedColourNames()
{
    QStringList names;
    for (const NamedColour &colour : kColours)
        names << QLatin1String(colour.name);
    return names;
}

std::optional<quint32> namedColourNumber(const QString &name)
{
    for (const NamedColour &colour : kColours) {
        // Case counts: "clred" gives nullopt, which stays distinct from clBlack's number 0.
        if (name == QLatin1String(colour.name))
            return colour.number;
    }
    return std::nullopt;
}

}  // namespace album
