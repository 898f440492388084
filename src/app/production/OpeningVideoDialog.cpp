/*
 * Shows the opening video picked for the album and lets the user replace or remove it. Picking and
 * clearing change only m_choice, and showChoice() then redraws the labels, the picture and the
 * clear button from it. The project's settings are written in one place, accept(), so leaving
 * through reject() drops whatever was picked.
 */
#include "app/production/OpeningVideoDialog.h"

#include "app/frame/FileChooser.h"
#include "core/platform/Notifier.h"
#include "core/project/ProjectSettings.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace album {

namespace {

QLabel *infoLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("color: #f0d68a;"));
    return label;
}

// Auto-default is switched off because a focused auto-default button in a QDialog takes the Enter
// key for itself. With it off, Enter goes to the one button marked as default in the constructor,
// m_ok.
QPushButton *button(const QString &text, const QString &objectName, int width, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setFixedSize(width, 32);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The widgets are created in the initialiser list as children of body(), which belongs to the base
// class and so exists by then. previewSize() is static, so m_choice can take it before the dialog
// is complete.
OpeningVideoDialog::OpeningVideoDialog(ProjectSettings &settings, FileChooser &files, Notifier &notifier,
                                       QWidget *parent)
    : SkinnedDialog(QStringLiteral("片头视频"), QSize(600, 360), parent),
      m_settings(settings),
      m_files(files),
      m_notifier(notifier),
      m_choice(settings, previewSize()),
      m_name(infoLabel(QStringLiteral("Label_piantou_wenjian"), body())),
      m_length(infoLabel(QStringLiteral("Label_piantou_shichang"), body())),
      m_size(infoLabel(QStringLiteral("Label_piantou_chicun"), body())),
      m_note(new QLabel(body())),
      m_preview(new QLabel(body())),
      m_chooseButton(button(QStringLiteral("选择视频"), QStringLiteral("suiButton_xuanze"), 100, body())),
      m_clearButton(button(QStringLiteral("清除片头"), QStringLiteral("suiButton_qingchu"), 100, body())),
      m_ok(button(QStringLiteral("确定"), QStringLiteral("suiButton_queding"), 90, body())),
      m_cancel(button(QStringLiteral("取消"), QStringLiteral("suiButton_quxiao"), 90, body()))
{
    setObjectName(QStringLiteral("TForm_piantou"));

    m_preview->setObjectName(QStringLiteral("Image_piantou"));
    // The 4 extra pixels make room for the 2-pixel border on each side: 288 x 162 becomes 292 x
    // 166, and the area inside the border keeps the full preview size.
    m_preview->setFixedSize(previewSize() + QSize(4, 4));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setStyleSheet(QStringLiteral("background: black; border: 2px solid #4a3d2a;"));

    m_name->setWordWrap(true);
    m_name->setMinimumWidth(220);
    m_note->setObjectName(QStringLiteral("Label_piantou_shuoming"));
    m_note->setWordWrap(true);
    m_note->setText(QStringLiteral("片头视频在相册开始时播放，播放完后才开始相片、音乐和歌词。"
                                   "支持 AVI、MP4、MOV、MPG、MKV、WMV 视频文件。"));
    m_ok->setDefault(true);

    connect(m_chooseButton, &QPushButton::clicked, this, &OpeningVideoDialog::chooseVideo);
    connect(m_clearButton, &QPushButton::clicked, this, [this] {
        m_choice.clear();
        showChoice();
    });
    // Goes to the override below, which saves the choice first; the cancel button is tied to
    // QDialog::reject and never reaches apply().
    connect(m_ok, &QPushButton::clicked, this, &OpeningVideoDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *fileCaption = new QLabel(QStringLiteral("片头视频："), body());
    auto *info = new QVBoxLayout;
    info->setSpacing(10);
    info->addWidget(fileCaption);
    info->addWidget(m_name);
    info->addWidget(m_length);
    info->addWidget(m_size);
    info->addStretch(1);
    auto *fileButtons = new QHBoxLayout;
    fileButtons->setSpacing(12);
    fileButtons->addWidget(m_chooseButton);
    fileButtons->addWidget(m_clearButton);
    fileButtons->addStretch(1);
    info->addLayout(fileButtons);

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->addWidget(m_preview, 0, Qt::AlignTop);
    top->addLayout(info, 1);

    auto *closeRow = new QHBoxLayout;
    closeRow->setSpacing(16);
    closeRow->addStretch(1);
    closeRow->addWidget(m_ok);
    closeRow->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(m_note);
    layout->addStretch(1);
    layout->addLayout(closeRow);

    // Fills the widgets from the choice built out of the settings, so the dialog opens with the
    // present state, including whether clearing is possible.
    showChoice();
}

void OpeningVideoDialog::chooseVideo()
{
    QStringList filters;
    for (const QString &filter : OpeningVideoChoice::fileFilters())
        filters.append(fileDialogFilter(filter));
    // Qt's file dialogs separate filters with ";;". The current video's path is handed over when
    // there is one, otherwise an empty list.
    const QStringList chosen =
        m_files.openFiles(this, FileKind::OpeningVideos, QStringLiteral("选择片头视频"), filters.join(QStringLiteral(";;")),
                          m_choice.isSet() ? QStringList{m_choice.path()} : QStringList{});
    // An empty list means nothing was picked; the choice and the display stay as they are.
    if (chosen.isEmpty())
        return;
    QString message;
    // Only the first file counts, even if several come back. When it is refused, the text filled
    // in by choose() is shown and the display needs no refresh, because the earlier choice still
    // stands.
    if (!m_choice.choose(chosen.first(), &message)) {
        m_notifier.MessageBox(message);
        return;
    }
    showChoice();
}

void OpeningVideoDialog::showChoice()
{
    m_name->setText(m_choice.nameText());
    m_name->setToolTip(m_choice.path());
    m_length->setText(m_choice.lengthText());
    m_size->setText(m_choice.sizeText());
    m_preview->setPixmap(QPixmap::fromImage(m_choice.preview()));
    m_clearButton->setEnabled(m_choice.isSet());
    // Must come after the plain name is set above, since it replaces that text: "a.avi" turns into
    // "a.avi（无法读取）" when the choice reports a problem.
    if (!m_choice.problem().isEmpty())
        m_name->setText(m_choice.nameText() + QStringLiteral("（无法读取）"));
}

void OpeningVideoDialog::accept()
{
    // The settings are written before the base class closes the dialog, so a caller waiting in
    // exec() finds them up to date when it returns.
    m_choice.apply(m_settings);
    SkinnedDialog::accept();
}

}  // namespace album
