/*
 * Builds the frame size list of an album type and keeps one album's choice from it. The lists
 * nest: the longer ones append larger sizes to the shorter, so an index they share means the same
 * size in each. PrepareSizeDialog() stores the type and the list that the later choices are tested
 * against, so it has to run first. A refused choice leaves the earlier one in place.
 */
#include "core/production/OutputSizeList.h"

#include <QRegularExpression>

namespace album {

QList<QSize> VcdSizeList()
{
    return {QSize(320, 176), QSize(464, 256), QSize(640, 368), QSize(800, 480), QSize(1280, 720)};
}

QList<QSize> DvdSizeList()
{
    return VcdSizeList() + QList<QSize>{QSize(1440, 816), QSize(1600, 896), QSize(1920, 1080)};
}

QList<QSize> Mp4SizeList() { return DvdSizeList() + QList<QSize>{QSize(2560, 1440), QSize(3840, 2160)}; }

QList<QSize> SizeListForType(const QString &type)
{
    if (type == QLatin1String("VCD"))
        return VcdSizeList();
    if (type == QLatin1String("MP4"))
        return Mp4SizeList();
    if (type == QLatin1String("SVCD") || type == QLatin1String("DVD") || type == QLatin1String("AVI")
        || type == QLatin1String("XLTP"))
        return DvdSizeList();
    return {};
}

int DefaultSizeIndex(const QList<QSize> &list)
{
    // The eight-entry list gives 8 - 4 = 4, which is 1280 x 720. Ten entries would give 6, 1600 x
    // 896, so the MP4 default is looked up by its size in DefaultSizeIndexForType().
    if (list.size() > 5)
        return int(list.size()) - 4;
    // A shorter list gives its last entry: three entries give min(4, 2) = 2. The -1 of an empty
    // list is refused by chooseSize().
    return list.isEmpty() ? -1 : std::min<int>(4, int(list.size()) - 1);
}

int DefaultSizeIndexForType(const QString &type, const QList<QSize> &list)
{
    if (type == QLatin1String("MP4")) {
        const int fullHd = int(list.indexOf(QSize(1920, 1080)));
        if (fullHd >= 0)
            return fullHd;
    }
    return DefaultSizeIndex(list);
}

QString SizeEntryText(QSize size)
{
    return QString::number(size.width()) + QStringLiteral(" × ") + QString::number(size.height());
}

QSize ParseSizeText(const QString &text)
{
    // Five digits at most keep toInt() within range. Zeros match too: "0x0" gives a QSize that
    // counts as valid although it is empty.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX×]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return QSize();
    return QSize(m.captured(1).toInt(), m.captured(2).toInt());
}

QStringList PictureFormats()
{
    return {QStringLiteral("JPG"), QStringLiteral("BMP"), QStringLiteral("TGA"), QStringLiteral("PCX")};
}

void OutputSizeChoice::PrepareSizeDialog(const QString &type, const QList<QSize> &list)
{
    m_type = type;
    m_list = list;
    m_cancel.clear();
    m_format = QStringLiteral("JPG");
    m_codec = AlbumVideoCodec::H264;
    // Cleared before restoreDefault(), which changes nothing for an empty list and so leaves no
    // entry selected.
    m_selected = -1;
    m_size = QSize();
    restoreDefault();
}

bool OutputSizeChoice::chooseSize(int index)
{
    if (index < 0 || index >= m_list.size())
        return false;
    m_selected = index;
    m_size = m_list[index];
    if (m_type == QLatin1String("XLTP"))
        m_format = QStringLiteral("JPG");
    return true;
}

bool OutputSizeChoice::chooseSize(QSize size) { return chooseSize(int(m_list.indexOf(size))); }

void OutputSizeChoice::restoreDefault() { chooseSize(DefaultSizeIndexForType(m_type, m_list)); }

bool OutputSizeChoice::chooseCodec(AlbumVideoCodec codec)
{
    if (!offersCodecChoice())
        return false;
    m_codec = codec;
    return true;
}

bool OutputSizeChoice::choosePictureFormat(const QString &format)
{
    if (!PictureFormats().contains(format))
        return false;
    m_format = format;
    return true;
}

QString OutputSizeChoice::currentSizeText() const { return m_size.isValid() ? SizeEntryText(m_size) : QString(); }

QString OutputSizeChoice::outputTypeText() const
{
    return m_type == QLatin1String("XLTP") ? m_format : m_type;
}

}  // namespace album
