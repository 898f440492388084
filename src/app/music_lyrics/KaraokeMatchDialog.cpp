/*
 * Fills a read-only view once from KaraokeMatchLines() and closes on its single button. The
 * project is used only during construction and is not kept, so later changes to songs or scripts
 * do not appear until a new dialog is made.
 */
#include "app/music_lyrics/KaraokeMatchDialog.h"

#include "app/music_lyrics/ReportList.h"

#include "core/music_lyrics/karaoke/KaraokeScripts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace album {

KaraokeMatchDialog::KaraokeMatchDialog(const Project &project, QWidget *parent)
    : SkinnedDialog(QStringLiteral("查看匹配"), QSize(620, 380), parent),
      m_lines(new QTableWidget(body())),
      m_ok(new QPushButton(QStringLiteral("确定"), body()))
{
    setObjectName(QStringLiteral("TForm51"));
    m_lines->setObjectName(QStringLiteral("suiListView_pipei"));
    showReport(m_lines, KaraokeMatchLines(project));
    // Widths are set after the fill, because setting the width of a column that does not exist yet
    // has no effect.
    m_lines->setColumnWidth(0, 50);
    m_lines->setColumnWidth(1, 220);
    m_lines->setColumnWidth(2, 60);
    m_lines->horizontalHeader()->setStretchLastSection(true);

    m_ok->setDefault(true);
    m_ok->setFixedSize(96, 32);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(12);
    layout->addWidget(m_lines, 1);
    layout->addLayout(buttons);
}

}  // namespace album
