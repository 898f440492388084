/*
 * Finds the template sources and reads them for the tests of this folder. The parameter texts on
 * disk define the set: shippedTemplates() lists them, and the tests run once per entry. Each entry
 * leads to its two files, which readParameters() and readMovie() parse; slotsOf() then turns the
 * parameter text into one Slot per photo. Nothing is cached, so each call reads the disk again.
 */
#pragma once

// The shipped template set as its sources in content/templates: one movie
// (<name>.json) and one parameter text (<name>.ini) per template, and the
// closing movie.

#include "TestSupport.h"
#include "core/templates/BarList.h"
#include "core/templates/IniText.h"
#include "core/templates/IniTextDecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

namespace album::test {

inline QString shippedTemplateFolder() { return sourceFolder() + QStringLiteral("content/templates/"); }
inline QString closingMovieName() { return QStringLiteral("closing_fade"); }

struct ShippedTemplate {
    QString name;
    QString parametersPath() const { return shippedTemplateFolder() + name + QStringLiteral(".ini"); }
    QString moviePath() const { return shippedTemplateFolder() + name + QStringLiteral(".json"); }
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the namespace of
// ShippedTemplate.
inline void PrintTo(const ShippedTemplate &shipped, std::ostream *os) { *os << shipped.name.toStdString(); }

// A movie without a parameter text is not listed. Sorted by name, which the package order test
// relies on.
inline std::vector<ShippedTemplate> shippedTemplates()
{
    std::vector<ShippedTemplate> found;
    const QStringList texts = QDir(shippedTemplateFolder()).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    for (const QString &text : texts)
        found.push_back({QFileInfo(text).completeBaseName()});
    return found;
}

// Test names may hold letters, digits and underscores only.
inline std::string shippedTemplateTestName(const ShippedTemplate &shipped) { return shipped.name.toStdString(); }

// A missing or malformed file gives an empty object, so tests check isEmpty().
inline QJsonObject readMovie(const QString &path) { return QJsonDocument::fromJson(readBytes(path)).object(); }

inline IniText readParameters(const QString &path) { return IniText::parse(DecodeIniBytes(readBytes(path))); }

// "op" is the frame after the last one: 0 to 150 makes 150 frames.
inline int movieFrameCount(const QJsonObject &movie)
{
    return qRound(movie.value(QStringLiteral("op")).toDouble() - movie.value(QStringLiteral("ip")).toDouble());
}

// One photo slot as the parameter text describes it.
struct Slot {
    // 0 marks a free slot, which takes the photo at its own shape.
    int width = 0;
    int height = 0;
    QString orientation;
};

inline std::vector<Slot> slotsOf(const IniText &ini)
{
    const QString section = QStringLiteral("1");
    const QStringList widths = SplitBarList(ini.value(section, QStringLiteral("xpkd")));
    const QStringList heights = SplitBarList(ini.value(section, QStringLiteral("xpgd")));
    const QStringList kinds = SplitBarList(ini.value(section, QStringLiteral("szhz")));
    std::vector<Slot> slotList;
    // The kinds set the number of slots; a missing width or height reads as 0.
    for (qsizetype k = 0; k < kinds.size(); ++k)
        slotList.push_back({widths.value(k).toInt(), heights.value(k).toInt(), kinds[k]});
    return slotList;
}

}  // namespace album::test
