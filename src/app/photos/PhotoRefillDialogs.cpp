/*
 * Asks how to fill the slot of a photo that is being deleted and hands the chosen file to a
 * RefillRunner, which does the deleting and refilling. The first dialog either draws a replacement
 * at random or opens the second, which offers a list of candidates and a file chooser. Both hold
 * the project by const reference and only read its tables, so a change to the album comes from the
 * runner. They accept only after the runner has returned true, so the dialog result tells the
 * caller whether the refill was done.
 */
#include "app/photos/PhotoRefillDialogs.h"

#include "app/frame/FileChooser.h"
#include "app/frame/PhotoFileFilter.h"
#include "core/platform/ChineseFonts.h"
#include "core/platform/Notifier.h"

#include "core/project/PhotoList.h"
#include "core/photos/deletion/RefillCandidates.h"
#include "core/image/PhotoReader.h"
#include "core/image/PictureError.h"
#include "core/project/Project.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace album {

namespace {

// The size is in pixels, like the fixed margins and heights of these dialogs. Qt takes the first
// family of the list that is installed.
QFont songFont(int pixels)
{
    QFont font;
    font.setFamilies(chineseFontFamilies(QStringLiteral("宋体")));
    font.setPixelSize(pixels);
    return font;
}

// The font is set before sizeHint() is read, because the hint depends on it. A hint of 70 gives
// max(100, 86) = 100 pixels, a hint of 240 gives 256, so a long caption still fits.
QPushButton *dialogButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFont(songFont(13));
    button->setMinimumHeight(30);
    button->setMinimumWidth(std::max(100, button->sizeHint().width() + 16));
    return button;
}

// The order must follow the PhotoListCol columns: captions are placed by position, cells by column
// index.
QStringList refillListCaptions()
{
    return {QStringLiteral("序号"),     QStringLiteral("文件名"),   QStringLiteral("类型"),
            QStringLiteral("相片宽度"), QStringLiteral("相片高度"), QStringLiteral("竖照or横照"),
            QStringLiteral("模板绑定"), QStringLiteral("位置")};
}

}  // namespace

PhotoRefillListDialog::PhotoRefillListDialog(const Project &project, int deletedRow, FileChooser &files,
                                             Notifier &notifier, RefillRunner refill, QWidget *parent)
    : SkinnedDialog(QStringLiteral("删除相片"), QSize(720, 420), parent),
      m_project(project),
      m_deletedRow(deletedRow),
      m_files(files),
      m_notifier(notifier),
      m_refill(std::move(refill)),
      m_candidates(RefillCandidates(project, deletedRow)),
      m_list(new QTableWidget(body())),
      m_choose(dialogButton(QStringLiteral("从已添加的相片中选择一张用来补充模板"), body())),
      m_add(dialogButton(QStringLiteral("添加新相片用来补充"), body())),
      m_cancel(dialogButton(QStringLiteral("取消"), body()))
{
    setObjectName(QStringLiteral("TForm_buchongxiangpian"));
    m_list->setObjectName(QStringLiteral("ListView_buchongxiangpian"));
    m_list->setColumnCount(PhotoListCol::Count);
    // The column count is set first, because Qt applies labels only to columns that exist.
    m_list->setHorizontalHeaderLabels(refillListCaptions());
    m_list->setRowCount(int(m_candidates.size()));
    // Line i shows photo row m_candidates[i]: with candidates {2, 5} the second line is row 5.
    // refillFromList maps back by the same index, so sorting the widget would make it pick the
    // wrong photo.
    for (int i = 0; i < m_candidates.size(); ++i) {
        const QStringList &row = project.PhotoList.row(m_candidates[i]);
        for (int c = 0; c < PhotoListCol::Count; ++c)
            m_list->setItem(i, c, new QTableWidgetItem(row[c]));
    }
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setAlternatingRowColors(true);
    m_list->resizeColumnsToContents();

    m_choose->setDefault(true);
    connect(m_choose, &QPushButton::clicked, this, &PhotoRefillListDialog::refillFromList);
    connect(m_add, &QPushButton::clicked, this, &PhotoRefillListDialog::refillFromNewFile);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_choose);
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addSpacing(16);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(14, 10, 14, 14);
    layout->setSpacing(10);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

// With no line selected the first candidate is taken, so the default button works at once. When
// the runner returns false the dialog stays open for another choice.
void PhotoRefillListDialog::refillFromList()
{
    if (m_candidates.isEmpty())
        return;
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    const int shown = selected.isEmpty() ? 0 : selected.first().row();
    const QString file = m_project.PhotoTable.cell(m_candidates[shown], PhotoCol::Location);
    if (m_refill(RefillMode::ChosenExisting, file))
        accept();
}

void PhotoRefillListDialog::refillFromNewFile()
{
    // The chooser returns a list, but there is one slot to fill, so only the first file is used.
    const QStringList chosen =
        m_files.openFiles(this, FileKind::Photos, QStringLiteral("添加相片"), photoFileDialogFilter());
    if (chosen.isEmpty())
        return;
    const QString file = chosen.first();
    // The size stays empty when the file cannot be read, and that skips the orientation check
    // below.
    QSize size;
    try {
        size = ReadPhotoInfo(file).displayedSize();
    } catch (const PictureError &) {
    }
    if (!size.isEmpty()) {
        // An empty refusal means the new photo's orientation suits the slot. Otherwise the text is
        // shown and the dialog stays open, with the runner not called.
        const QString refusal = RefillOrientationRefusal(
            m_project.PhotoTable.cell(m_deletedRow, PhotoCol::Orientation), size.width(), size.height());
        if (!refusal.isEmpty()) {
            m_notifier.MessageBox(refusal);
            return;
        }
    }
    // An unreadable file is refused by the refill itself, with its notice.
    if (m_refill(RefillMode::NewFile, file))
        accept();
}

PhotoRefillChoiceDialog::PhotoRefillChoiceDialog(const Project &project, int deletedRow, FileChooser &files,
                                                 Notifier &notifier, RefillRunner refill, RandomIndex random,
                                                 QWidget *parent)
    : SkinnedDialog(QStringLiteral("删除相片"), QSize(560, 220), parent),
      m_project(project),
      m_deletedRow(deletedRow),
      m_files(files),
      m_notifier(notifier),
      m_refill(std::move(refill)),
      m_draw(std::move(random)),
      m_first(new QLabel(QStringLiteral("点[确定删除]按钮，软件自动从已添加过的相片列表中随机选择"), body())),
      m_second(new QLabel(QStringLiteral("一张相片用来补充模板。"), body())),
      m_random(dialogButton(QStringLiteral("确定删除"), body())),
      m_manual(dialogButton(QStringLiteral("手动为模板补充相片"), body())),
      m_cancel(dialogButton(QStringLiteral("取消"), body()))
{
    setObjectName(QStringLiteral("TForm_shanchuxiangpian"));
    for (QLabel *line : {m_first, m_second}) {
        line->setFont(songFont(14));
        line->setTextFormat(Qt::PlainText);
    }
    m_random->setDefault(true);
    connect(m_random, &QPushButton::clicked, this, &PhotoRefillChoiceDialog::refillAtRandom);
    connect(m_manual, &QPushButton::clicked, this, &PhotoRefillChoiceDialog::chooseByHand);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_random);
    buttons->addSpacing(14);
    buttons->addWidget(m_manual);
    buttons->addSpacing(14);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(24, 18, 24, 16);
    layout->setSpacing(6);
    layout->addWidget(m_first);
    layout->addWidget(m_second);
    layout->addStretch();
    layout->addLayout(buttons);
}

// A negative draw means there is no photo to use, so the dialog is rejected without calling the
// runner. Unlike the list dialog, this one also closes when the refill fails.
void PhotoRefillChoiceDialog::refillAtRandom()
{
    const int drawn = DrawRefillPhoto(RefillCandidates(m_project, m_deletedRow), m_deletedRow, m_draw);
    if (drawn < 0) {
        reject();
        return;
    }
    const bool refilled = m_refill(RefillMode::RandomExisting, m_project.PhotoTable.cell(drawn, PhotoCol::Location));
    done(refilled ? Accepted : Rejected);
}

// The list gets its own copy of the runner, and its result becomes this dialog's result.
// Cancelling the list therefore closes both dialogs instead of returning to this one.
void PhotoRefillChoiceDialog::chooseByHand()
{
    PhotoRefillListDialog list(m_project, m_deletedRow, m_files, m_notifier, m_refill, this);
    done(list.exec());
}

}  // namespace album
