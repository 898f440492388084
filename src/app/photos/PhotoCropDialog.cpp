/*
 * Lets the user choose an album photo from a list, adjust its crop frame and render the slot
 * picture from it. A change of the current list row leads to showPhoto(), which loads the preview
 * and frame into the view; the view's frameChanged signal then fills the size label. Applying a
 * crop records the frame under its row in m_applied, and showPhoto() prefers that frame to the
 * normal one. List rows and photo-table rows must therefore stay the same numbers while the dialog
 * is open.
 */
#include "app/photos/PhotoCropDialog.h"

#include "app/frame/ScreenPixmap.h"
#include "app/photos/CropFrameView.h"

#include "core/photos/crop/CropPreview.h"
#include "core/photos/crop/CropTexts.h"
#include "core/photos/crop/SlotCrop.h"
#include "core/photos/crop/SlotRecrop.h"
#include "core/image/PictureError.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/project/Project.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace album {

namespace {

constexpr QSize kIconSize(72, 56);

// A grid thumbnail centred in an icon of kIconSize, so every name starts at the same place.
QIcon thumbnailIcon(const QString &path)
{
    const QImage thumbnail(path);
    // An unreadable thumbnail gives an empty icon, and the row still shows its name.
    if (thumbnail.isNull())
        return {};
    return QIcon(centredScreenPixmap(thumbnail, kIconSize, Qt::transparent));
}

QPushButton *makeButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedSize(100, 30);
    return button;
}

}  // namespace

PhotoCropDialog::PhotoCropDialog(Project &project, Notifier &notifier, int row, QWidget *parent)
    : SkinnedDialog(QStringLiteral("相片剪裁"), QSize(980, 640), parent),
      m_project(project),
      m_notifier(notifier),
      m_list(new QListWidget(body())),
      m_view(new CropFrameView(body())),
      m_hint(new QLabel(QStringLiteral("拖动剪裁框移动位置，拖动四角改变大小（保持相框的比例）；方向键微调，按住 Shift 每次 10 像素。"),
                        body())),
      m_size(new QLabel(body())),
      m_status(new QLabel(body())),
      m_restore(makeButton(QStringLiteral("还原"), QStringLiteral("suiButton_huanyuan"), body())),
      m_crop(makeButton(QStringLiteral("确定剪裁"), QStringLiteral("suiButton_queding_jiancai"), body())),
      m_close(makeButton(QStringLiteral("关闭"), QStringLiteral("suiButton_guanbi"), body()))
{
    setObjectName(QStringLiteral("TFormJiancai"));
    m_list->setObjectName(QStringLiteral("ListView_jiancai_xiangpian"));
    m_list->setFixedWidth(230);
    m_list->setIconSize(kIconSize);
    m_list->setSpacing(2);
    m_list->setUniformItemSizes(true);
    m_view->setObjectName(QStringLiteral("Panel_jiancai"));
    m_hint->setStyleSheet(QStringLiteral("color: #b8a888;"));
    m_size->setObjectName(QStringLiteral("Label_jiancai_quyu"));
    m_size->setMinimumWidth(190);
    m_size->setStyleSheet(QStringLiteral("color: #f0d68a;"));
    m_status->setObjectName(QStringLiteral("Label_zhuangtai"));
    m_status->setStyleSheet(QStringLiteral("color: #9fd08a;"));
    // Return pressed in the crop view reaches the dialog, since the view passes on keys it does
    // not use, and triggers this button.
    m_crop->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(m_size);
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_restore);
    buttons->addWidget(m_crop);
    buttons->addWidget(m_close);
    auto *right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(m_view, 1);
    right->addWidget(m_hint);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(body());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(m_list);
    layout->addLayout(right, 1);
    // The layout is applied now because the first showPhoto() below asks the view for photoBox()
    // before the dialog is shown; otherwise the preview would be fitted to a provisional size.
    layout->activate();

    // The signals are connected before the first row is selected, so that selection already loads
    // the photo and fills the size label.
    connect(m_view, &CropFrameView::frameChanged, this, [this](QRect frame) {
        m_size->setText(CropSizeText(frame.size()));
    });
    connect(m_list, &QListWidget::currentRowChanged, this, &PhotoCropDialog::showPhoto);
    connect(m_crop, &QPushButton::clicked, this, &PhotoCropDialog::applyCrop);
    connect(m_restore, &QPushButton::clicked, this, &PhotoCropDialog::restoreFrame);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    fillList();
    const int rows = m_project.PhotoTable.rowCount();
    // A start row outside the table falls back to the first photo: row 12 of 5 opens row 0. An
    // empty album selects nothing.
    m_list->setCurrentRow(rows == 0 ? -1 : (row >= 0 && row < rows ? row : 0));
    // The list signals only a change of row. With an empty album nothing changes, so showPhoto(-1)
    // is called here to disable the buttons; if the signal has already run, m_row matches and the
    // photo is not loaded twice.
    if (m_row < 0 || m_row != m_list->currentRow())
        showPhoto(m_list->currentRow());
    // With the focus here, the arrow keys move the frame at once instead of the list selection.
    m_view->setFocus();
}

void PhotoCropDialog::fillList()
{
    const Table &photos = m_project.PhotoTable;
    for (int r = 0; r < photos.rowCount(); ++r) {
        // Passing the list as parent appends the item and gives the list ownership of it.
        auto *item = new QListWidgetItem(photos.cell(r, PhotoCol::FileName), m_list);
        item->setToolTip(photos.cell(r, PhotoCol::Location));
        // Thumbnails are numbered from 1, table rows from 0: row 0 asks for thumbnail 1.
        item->setIcon(thumbnailIcon(GridThumbnailPath(m_project, r + 1)));
    }
}

void PhotoCropDialog::showPhoto(int row)
{
    m_row = row;
    m_status->clear();
    // Cleared before setPhoto(), whose signal writes the new size; clearing afterwards would wipe
    // it.
    m_size->clear();
    bool shown = false;
    if (row >= 0 && row < m_project.PhotoTable.rowCount()) {
        const QString path = m_project.PhotoTable.cell(row, PhotoCol::Location);
        // Both results are obtained before the view is touched, so an exception leads to the
        // message and not to a half-changed view.
        try {
            const SlotCrop crop = SlotCropOfRow(m_project, row);
            const QImage preview = PhotoFittedInBox(path, m_view->photoBox());
            // A frame applied earlier in this dialog wins over the normal one.
            m_view->setPhoto(preview, crop.photo, crop.shape, m_applied.value(row, crop.normal));
            shown = true;
        } catch (const PictureError &) {
            m_view->clearPhoto(UnreadablePhotoMessage(path));
        } catch (const std::invalid_argument &) {
            m_view->clearPhoto(UnreadablePhotoMessage(path));
        }
    } else {
        m_view->clearPhoto(QString());
    }
    // Without a shown photo there is no frame to apply or restore.
    m_crop->setEnabled(shown);
    m_restore->setEnabled(shown);
}

void PhotoCropDialog::applyCrop()
{
    if (m_row < 0 || !m_view->hasPhoto())
        return;
    m_status->clear();
    const QRect frame = m_view->frame();
    // On failure the frame is not recorded and the status line stays empty.
    if (!RecropSlotPicture(m_project, m_row, frame, m_notifier))
        return;
    m_applied.insert(m_row, frame);
    m_status->setText(CroppedStatusText(m_project.PhotoTable.cell(m_row, PhotoCol::FileName)));
}

void PhotoCropDialog::restoreFrame()
{
    if (m_row < 0 || !m_view->hasPhoto())
        return;
    // Only the frame goes back. The rendered slot picture and the entry in m_applied stay until
    // the crop is applied again.
    m_view->setFrame(DefaultCropRect(m_project, m_row));
    m_status->clear();
}

}  // namespace album
