/*
 * Shows the table from BindingChooserList() for one mode and hands the picked row to
 * ConfirmBindingChooser(). The list is filled once, in the constructor, and row numbers in it are
 * passed on as they are, so it must keep the order it was built in. The binding rules and messages
 * sit behind that call; the dialog only decides whether to close.
 */
#include "app/music_lyrics/BindingChooserDialog.h"

#include "core/music_lyrics/binding/BindingCommands.h"
#include "core/project/Project.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace album {

BindingChooserDialog::BindingChooserDialog(Project &project, Notifier &notifier, const QString &mode,
                                           int selectedRow, QWidget *parent)
    : SkinnedDialog(QStringLiteral("绑定"), QSize(520, 380), parent),
      m_project(project),
      m_notifier(notifier),
      m_mode(mode),
      m_selectedRow(selectedRow),
      m_prompt(new QLabel(QStringLiteral("从下面列表中选择一个文件绑定"), body())),
      m_list(new QTableWidget(body())),
      m_ok(new QPushButton(QStringLiteral("确定"), body())),
      m_cancel(new QPushButton(QStringLiteral("取消"), body()))
{
    setObjectName(QStringLiteral("TForm15"));
    m_prompt->setObjectName(QStringLiteral("Label_tishi"));
    m_list->setObjectName(QStringLiteral("ListView_bangding"));
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setAlternatingRowColors(true);

    m_ok->setObjectName(QStringLiteral("suiButton_queding"));
    m_cancel->setObjectName(QStringLiteral("suiButton_quxiao"));
    for (QPushButton *button : {m_ok, m_cancel})
        button->setFixedSize(100, 30);
    m_ok->setDefault(true);
    // Goes to confirm() instead of accept(), so that a refused choice can leave the dialog open.
    connect(m_ok, &QPushButton::clicked, this, &BindingChooserDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addSpacing(30);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(18, 12, 18, 16);
    layout->setSpacing(10);
    layout->addWidget(m_prompt);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    fill();
}

void BindingChooserDialog::fill()
{
    const Table rows = BindingChooserList(m_project, m_mode);
    m_list->clear();
    // The table needs its size first: header labels are applied only to existing columns, and
    // setItem() does not accept a cell outside the current rows and columns.
    m_list->setColumnCount(rows.columnCount());
    m_list->setHorizontalHeaderLabels(rows.captions());
    m_list->setRowCount(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columnCount(); ++c)
            m_list->setItem(r, c, new QTableWidgetItem(rows.cell(r, c)));
    }
    // Only the first two columns get a width here; the last one stretches to fill what is left.
    m_list->setColumnWidth(0, 60);
    m_list->setColumnWidth(1, 300);
}

void BindingChooserDialog::confirm()
{
    const QList<QTableWidgetSelectionRange> chosen = m_list->selectedRanges();
    // Single selection of whole rows means the first range is the one chosen row. With nothing
    // selected -1 is passed on, and the call below decides what to tell the user.
    const int chosenRow = chosen.isEmpty() ? -1 : chosen.first().topRow();
    // On false the dialog stays open with its selection, so the user can pick again.
    if (ConfirmBindingChooser(m_project, m_mode, m_selectedRow, chosenRow, m_notifier))
        accept();
}

}  // namespace album
