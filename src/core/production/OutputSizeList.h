#pragma once

#include "core/project/Mp4CodecSetting.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace album {

// The frame sizes an album type offers. VCD stops at 1280 x 720; SVCD, DVD,
// AVI and the picture sequence go up to 1920 x 1080.
QList<QSize> VcdSizeList();
QList<QSize> DvdSizeList();
// MP4 albums go on from the DVD list to 2560 x 1440 and 3840 x 2160.
QList<QSize> Mp4SizeList();
// The list of an album type ("VCD", "SVCD", "DVD", "AVI", "MP4", "XLTP");
// empty for an unknown type.
QList<QSize> SizeListForType(const QString &type);
// Entry 4 (1280 x 720) in every list: the entry count minus 4 for the longer
// lists, 4 for the five-entry list.
int DefaultSizeIndex(const QList<QSize> &list);
// The default entry of a type's list: 1920 x 1080 for MP4 (when the list has
// it), DefaultSizeIndex() for every other type.
int DefaultSizeIndexForType(const QString &type, const QList<QSize> &list);
// How the dialog writes an entry: width + " × " + height.
QString SizeEntryText(QSize size);
// Parses "1280x720" (also "1280×720", "1280 × 720"); an invalid size when the
// text is not of that form.
QSize ParseSizeText(const QString &text);

// Picture formats of a picture sequence, in the dialog's order; "JPG" is the default.
QStringList PictureFormats();

// The "输出相册尺寸" dialog without its window: the choice of one album's frame
// size and, for a picture sequence, its picture format, for an MP4 album its
// video codec.
class OutputSizeChoice {
public:
    // Fills the choice from `list`, selects the type's default entry, sets W and H
    // from it, clears the cancel marker and the codec (H.264) and, for "XLTP",
    // selects "JPG".
    void PrepareSizeDialog(const QString &type, const QList<QSize> &list);

    // Chooses entry `index` of the list; false (nothing changed) when there is
    // no such entry. For "XLTP" the picture format goes back to "JPG".
    bool chooseSize(int index);
    // Chooses the entry equal to `size`; false when the list has no such entry.
    bool chooseSize(QSize size);
    // "默认": the type's default entry again.
    void restoreDefault();
    // Chooses a picture format of PictureFormats(); false for any other text.
    bool choosePictureFormat(const QString &format);
    // "H.265（文件更小）": only an MP4 album has the choice; false (nothing
    // changed) for any other type.
    bool offersCodecChoice() const { return m_type == QLatin1String("MP4"); }
    bool chooseCodec(AlbumVideoCodec codec);
    // The close button: the production command stops.
    void cancel() { m_cancel = QStringLiteral("quxiao"); }

    const QString &type() const { return m_type; }
    const QList<QSize> &sizes() const { return m_list; }
    int selectedIndex() const { return m_selected; }
    int width() const { return m_size.width(); }    // Edit_chicun_width
    int height() const { return m_size.height(); }  // Edit_chicun_height
    QSize frameSize() const { return m_size; }
    // The current-size display.
    QString currentSizeText() const;
    // The output-type display: the type, or the picture format for "XLTP".
    QString outputTypeText() const;
    const QString &pictureFormat() const { return m_format; }
    // H.264 for every type but an MP4 album for which H.265 was chosen.
    AlbumVideoCodec codec() const { return m_codec; }
    // Edit_quxiao: "" while preparing, "quxiao" once cancelled.
    const QString &cancelMarker() const { return m_cancel; }
    bool cancelled() const { return m_cancel == QLatin1String("quxiao"); }

private:
    QString m_type;
    QList<QSize> m_list;
    int m_selected = -1;
    QSize m_size;
    QString m_format = QStringLiteral("JPG");
    AlbumVideoCodec m_codec = AlbumVideoCodec::H264;
    QString m_cancel;
};

}  // namespace album
