/*
 * Lets the user locate files an opened project could not find, one folder at a time. The
 * constructor fills the list, and each search works directly on the caller's ProjectMedia, then
 * draws the list again from what is left. The caller therefore reads the outcome from that
 * object's missing list, which can have shrunk even when the dialog ends by skipping.
 */
#include "app/main_window/MissingMediaDialog.h"

#include "app/frame/FileChooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace album {

MissingMediaDialog::MissingMediaDialog(ProjectMedia &media, FileChooser &files, QWidget *parent)
    : SkinnedDialog(QStringLiteral("查找文件"), QSize(560, 380), parent),
      m_media(media),
      m_files(files),
      m_summary(new QLabel(body())),
      m_list(new QListWidget(body())),
      m_search(new QPushButton(QStringLiteral("查找…"), body())),
      m_skip(new QPushButton(QStringLiteral("跳过"), body()))
{
    setObjectName(QStringLiteral("MissingMediaDialog"));
    m_summary->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("ListBox_queshiwenjian"));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_search->setObjectName(QStringLiteral("Button_chazhao"));
    m_skip->setObjectName(QStringLiteral("Button_tiaoguo"));
    for (QPushButton *button : {m_search, m_skip}) {
        button->setFixedSize(110, 32);
        // With auto-default off, a focused button does not take over the Enter key, so Enter stays
        // with the search button made default below.
        button->setAutoDefault(false);
    }
    m_search->setDefault(true);
    connect(m_search, &QPushButton::clicked, this, &MissingMediaDialog::search);
    connect(m_skip, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_search);
    buttons->addSpacing(30);
    buttons->addWidget(m_skip);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 12, 20, 18);
    layout->setSpacing(10);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    showMissing();
}

void MissingMediaDialog::search()
{
    const QString folder = m_files.openFolder(this, FileKind::MediaFolders, QStringLiteral("查找文件所在的文件夹"));
    // No folder was chosen: the list and the summary stay as they are.
    if (folder.isEmpty())
        return;
    const int found = SearchMissingMedia(m_media, folder);
    // Comes before the line for an empty search is added: showMissing writes the summary afresh,
    // so repeated searches without a hit show that line once instead of piling it up.
    showMissing();
    if (m_media.missing.isEmpty()) {
        accept();
        return;
    }
    if (found == 0)
        m_summary->setText(m_summary->text() + QStringLiteral("\n在“%1”中没有找到。").arg(folder));
}

void MissingMediaDialog::showMissing()
{
    m_list->clear();
    for (const MediaReference &reference : std::as_const(m_media.missing)) {
        auto *item = new QListWidgetItem(reference.fileName(), m_list);
        item->setToolTip(reference.absolutePath.isEmpty() ? reference.path : reference.absolutePath);
    }
    m_summary->setText(QStringLiteral("以下%1个文件没有找到。可点“查找…”选择它们所在的文件夹，或点“跳过”不用它们：")
                           .arg(m_media.missing.size()));
}

}  // namespace album
