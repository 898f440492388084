/*
 * Builds inputs for template tests: parameter text as bytes, list rows, and a random source that
 * replays fixed draws. The text and row builders keep no state, while a ScriptedRandom is consumed
 * as the function it hands out is called. A test can then compare the list lengths it was asked
 * about and check that the script ran out.
 */
#include "TemplateFixtures.h"

#include <gtest/gtest.h>

namespace album::test {

QByteArray IniBytes(const TemplateText &text)
{
    QString ini;
    ini += QStringLiteral("[1]\r\n");
    ini += QStringLiteral("mblx=") + text.type + QStringLiteral("\r\n");
    ini += QStringLiteral("mbfl=经典\r\n");
    ini += QStringLiteral("xpsl=") + text.photoCount + QStringLiteral("\r\n");
    ini += QStringLiteral("xpkd=") + text.widths + QStringLiteral("\r\n");
    ini += QStringLiteral("xpgd=") + text.heights + QStringLiteral("\r\n");
    ini += QStringLiteral("szhz=") + text.orientations + QStringLiteral("\r\n");
    ini += QStringLiteral("xpjpgmc=|picture_1|\r\n");
    ini += QStringLiteral("mbdx=") + text.frames + QStringLiteral("\r\n");
    ini += QStringLiteral("[l_x_w_j_s_y]\r\nl_x_w_j_s_y=") + text.marker + QStringLiteral("\r\n");
    return ini.toUtf8();
}

// Number "7" gives "T7", "/packages/movie7.rar", "7" and "37", so rows with different numbers stay
// distinct.
QStringList OrientationRow(const QString &number, const QString &photoCount, const QString &widths,
                           const QString &heights, const QString &orientations, const QString &landscapeSlots,
                           const QString &portraitSlots)
{
    return {QStringLiteral("T") + number, QStringLiteral("cat"), photoCount, widths, heights, orientations,
            QStringLiteral("|a|b|"), QStringLiteral("/packages/movie") + number + QStringLiteral(".rar"),
            QStringLiteral("heng"), number, landscapeSlots, portraitSlots, QStringLiteral("3") + number};
}

QStringList BatchRow(int number, const QString &orientation, int width, int height)
{
    QStringList row;
    row << QString::number(number) << QStringLiteral("/photos/p%1.jpg").arg(number) << QStringLiteral("p%1").arg(number)
        << QStringLiteral(".jpg") << QString::number(width) << QString::number(height) << orientation;
    // Seven cells are filled above; the padding lets code index any photo column.
    while (row.size() < PhotoCol::Count)
        row << QString();
    return row;
}

RandomIndex ScriptedRandom::function()
{
    // The lambda captures this, so the ScriptedRandom must outlive the returned function. With
    // draws {2, 0} the third call fails the test but still returns 0, letting the caller run on.
    return [this](int n) {
        m_asked.append(n);
        if (m_draws.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0;
        }
        const int r = m_draws.front();
        m_draws.pop_front();
        return r;
    };
}

}  // namespace album::test
