#pragma once

#include "TestSupport.h"

#include "core/templates/LayeredPackage.h"
#include "core/templates/RandomIndex.h"
#include "core/render/TemplateMarker.h"
#include "core/project/Project.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>

namespace album::test {

// The parameter text of one template.
struct TemplateText {
    QString photoCount = QStringLiteral("1");
    QString widths = QStringLiteral("|720|");
    QString heights = QStringLiteral("|540|");
    QString orientations = QStringLiteral("|heng|");
    QString frames = QStringLiteral("250");
    QString type = QStringLiteral("相册");
    QString marker = QLatin1String(kTemplateMarker);
};

// An INI text as the content build writes it.
QByteArray IniBytes(const TemplateText &text);

// A row of a template orientation list (thirteen columns).
QStringList OrientationRow(const QString &number, const QString &photoCount, const QString &widths,
                           const QString &heights, const QString &orientations, const QString &landscapeSlots,
                           const QString &portraitSlots);

// A photo row of the import work list (template columns empty).
QStringList BatchRow(int number, const QString &orientation, int width = 4000, int height = 3000);

// A random source that hands out scripted draws in order and records the
// list lengths it was asked about; a draw past the script fails the test.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::initializer_list<int> draws) : m_draws(draws) {}
    RandomIndex function();
    const QVector<int> &asked() const { return m_asked; }
    bool used() const { return m_draws.empty(); }

private:
    std::deque<int> m_draws;
    QVector<int> m_asked;
};

}  // namespace album::test
