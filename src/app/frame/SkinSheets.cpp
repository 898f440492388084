/*
 * Loads the six skin pictures once and cuts marks, dialog parts and the bottom bar from them. The
 * mark methods choose a sheet by state and cut through slice(), while barPicture() copies strips
 * straight from the large sheets.
 */
#include "app/frame/SkinSheets.h"

#include <QPainter>

namespace album {

namespace {

// The constructor fills m_sheets in this order and sheet() indexes it by enumerator value, so the
// names must keep the order of SkinSheet.
const char *sheetResource(int index)
{
    static const char *const names[] = {":/skin/jiemian_01.png",      ":/skin/jiemian_02.png",
                                        ":/skin/jiemian_03.png",      ":/skin/xiao_jiemian_01.png",
                                        ":/skin/xiao_jiemian_02.png", ":/skin/xiao_jiemian_03.png"};
    return names[index];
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
    for (int i = 0; i < 6; ++i) {
        m_sheets[i] = QImage(QString::fromLatin1(sheetResource(i)));
        // A picture that fails to load is a null image with an empty size, so this one test
        // catches both a missing sheet and one of the wrong size.
        if (m_sheets[i].size() != kSkinSheetSize) {
            // A build without its sheets still shows a plain dark frame.
            m_sheets[i] = QImage(kSkinSheetSize, QImage::Format_ARGB32);
            m_sheets[i].fill(QColor(29, 24, 18));
        }
    }
}

const SkinSheets &SkinSheets::shared()
{
    static const SkinSheets sheets;
    return sheets;
}

const QImage &SkinSheets::sheet(SkinSheet sheet) const { return m_sheets[int(sheet)]; }

QPixmap SkinSheets::slice(SkinSlice slice, SkinSheet sheet) const
{
    return QPixmap::fromImage(this->sheet(sheet).copy(skinSliceRect(slice)));
}

QPixmap SkinSheets::markSlice(SkinSlice slice, MarkState state) const
{
    return this->slice(slice, largeSheet(state));
}

QPixmap SkinSheets::dialogCloseSlice(MarkState state) const
{
    return slice(SkinSlice::DialogClose, smallSheet(state));
}

QPixmap SkinSheets::barPicture(const QVector<BarStripCopy> &copies, int width) const
{
    QPixmap picture(width, MainSkin::kBarHeight);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Copies are painted in list order, so a later one covers an earlier one where they overlap;
    // columns that no copy reaches stay transparent.
    for (const BarStripCopy &copy : copies) {
        const QImage &source = sheet(copy.highlighted ? SkinSheet::LargeHover : SkinSheet::LargeNormal);
        QRect strip = skinBarStrip(copy.sourceX);
        // A negative width keeps the strip's own width.
        if (copy.width >= 0)
            strip.setWidth(copy.width);
        painter.drawImage(QPoint(copy.destX, 0), source, strip);
    }
    return picture;
}

}  // namespace album
