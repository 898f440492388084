#include "app/frame/SkinSheets.h"

#include <QPainter>

namespace album {

namespace {

QString sheetResource(int index, int scale)
{
    static const char *const names[] = {"jiemian_01",      "jiemian_02",      "jiemian_03",
                                        "xiao_jiemian_01", "xiao_jiemian_02", "xiao_jiemian_03"};
    return QStringLiteral(":/skin/") + QLatin1String(names[index])
           + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
}

// The sheet `index` at `scale`; a build without its sheets still shows a
// plain dark frame.
QImage loadSheet(int index, int scale)
{
    QImage sheet(sheetResource(index, scale));
    if (sheet.size() != kSkinSheetSize * scale) {
        sheet = QImage(kSkinSheetSize * scale, QImage::Format_ARGB32);
        sheet.fill(QColor(29, 24, 18));
    }
    sheet.setDevicePixelRatio(scale);
    return sheet;
}

QRect scaled(const QRect &rect, int scale)
{
    return {rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale};
}

SkinSheet largeSheet(MarkState state)
{
    switch (state) {
    case MarkState::Hover:
        return SkinSheet::LargeHover;
    case MarkState::Pressed:
        return SkinSheet::LargePressed;
    case MarkState::Normal:
        break;
    }
    return SkinSheet::LargeNormal;
}

SkinSheet smallSheet(MarkState state)
{
    switch (state) {
    case MarkState::Hover:
        return SkinSheet::SmallHover;
    case MarkState::Pressed:
        return SkinSheet::SmallPressed;
    case MarkState::Normal:
        break;
    }
    return SkinSheet::SmallNormal;
}

}  // namespace

SkinSheets::SkinSheets()
{
    for (int i = 0; i < 6; ++i)
        m_sheets[i] = loadSheet(i, 1);
}

const SkinSheets &SkinSheets::shared()
{
    static const SkinSheets sheets;
    return sheets;
}

const QImage &SkinSheets::sheet(SkinSheet sheet, int scale) const
{
    if (scale == 1)
        return m_sheets[int(sheet)];
    std::call_once(m_fineLoaded, [this] {
        for (int i = 0; i < 6; ++i)
            m_fineSheets[i] = loadSheet(i, 2);
    });
    return m_fineSheets[int(sheet)];
}

QPixmap SkinSheets::slice(SkinSlice slice, SkinSheet sheet, qreal devicePixelRatio) const
{
    const int scale = sheetScale(devicePixelRatio);
    QPixmap picture = QPixmap::fromImage(this->sheet(sheet, scale).copy(scaled(skinSliceRect(slice), scale)));
    picture.setDevicePixelRatio(scale);
    return picture;
}

QPixmap SkinSheets::markSlice(SkinSlice slice, MarkState state, qreal devicePixelRatio) const
{
    return this->slice(slice, largeSheet(state), devicePixelRatio);
}

QPixmap SkinSheets::dialogCloseSlice(MarkState state, qreal devicePixelRatio) const
{
    return slice(SkinSlice::DialogClose, smallSheet(state), devicePixelRatio);
}

QPixmap SkinSheets::barPicture(const QVector<BarStripCopy> &copies, int width, qreal devicePixelRatio) const
{
    const int scale = sheetScale(devicePixelRatio);
    QPixmap picture(width * scale, MainSkin::kBarHeight * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const BarStripCopy &copy : copies) {
        const QImage &source = sheet(copy.highlighted ? SkinSheet::LargeHover : SkinSheet::LargeNormal, scale);
        QRect strip = skinBarStrip(copy.sourceX);
        if (copy.width >= 0)
            strip.setWidth(copy.width);
        painter.drawImage(QPoint(copy.destX, 0), source, scaled(strip, scale));
    }
    return picture;
}

}  // namespace album
