/*
 * Lets the user pick the frame size of one album, with a picture format or a video codec where the
 * type has one. The OutputSizeChoice member holds the state: the widgets pass clicks to it, and
 * showChoice copies the result back with their signals blocked. The dialog can also confirm itself
 * through a single-shot timer, which runs a stored callback and then presses the start button.
 * Cancelling stops that timer and marks the choice as cancelled before the dialog closes.
 */
#include "app/production/OutputSizeDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace album {

namespace {

bool isPictureSequence(const QString &type) { return type == QLatin1String("XLTP"); }
bool isMp4(const QString &type) { return type == QLatin1String("MP4"); }

QSize dialogSize(const QString &type)
{
    if (isPictureSequence(type))
        return {730, 290};
    // Two more entries (2560 x 1440, 3840 x 2160) and the codec option.
    return {660, isMp4(type) ? 340 : 290};
}

QListWidget *entryList(const QString &objectName, const QStringList &entries, int width, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->addItems(entries);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFixedWidth(width);
    list->setSpacing(1);
    return list;
}

QLabel *valueLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("color: #f0d68a; font-weight: bold;"));
    label->setMinimumWidth(110);
    return label;
}

}  // namespace

// The size list starts as null because its entries come from m_choice, which is prepared only in
// the constructor's body.
OutputSizeDialog::OutputSizeDialog(const QString &type, QWidget *parent)
    : SkinnedDialog(QStringLiteral("输出相册尺寸"), dialogSize(type), parent),
      m_sizes(nullptr),
      m_formats(entryList(QStringLiteral("suiListBox_geshi"), PictureFormats(), 64, body())),
      m_currentSize(valueLabel(QStringLiteral("Edit_chicun"), body())),
      m_outputType(valueLabel(QStringLiteral("Edit_leixing"), body())),
      m_h265(new QCheckBox(QStringLiteral("H.265（文件更小）"), body())),
      m_default(new QPushButton(QStringLiteral("默认"), body())),
      m_start(new QPushButton(QStringLiteral("开始制作"), body()))
{
    setObjectName(QStringLiteral("TForm39"));
    // This has to come before sizes() and offersCodecChoice() are read below, since it sets up the
    // choice for the type.
    m_choice.PrepareSizeDialog(type, SizeListForType(type));
    QStringList entries;
    for (QSize size : m_choice.sizes())
        entries.append(SizeEntryText(size));
    m_sizes = entryList(QStringLiteral("suiListBox_chicun"), entries, 170, body());
    // The format list and the codec box are created for every type and merely hidden where they do
    // not apply, so showChoice can update them without null checks.
    m_formats->setVisible(isPictureSequence(type));
    m_h265->setObjectName(QStringLiteral("suiCheckBox_H265"));
    m_h265->setVisible(m_choice.offersCodecChoice());

    auto *chooseLabel = new QLabel(QStringLiteral("选择相册输出尺寸："), body());
    auto *currentLabel = new QLabel(QStringLiteral("当前输出相册尺寸："), body());
    auto *typeLabel = new QLabel(QStringLiteral("输出电子相册类型："), body());

    m_default->setObjectName(QStringLiteral("suiButton_moren"));
    m_start->setObjectName(QStringLiteral("suiButton_kaishi"));
    m_default->setFixedSize(90, 32);
    m_start->setFixedSize(120, 32);
    m_default->setAutoDefault(false);
    m_start->setDefault(true);

    // The lists were filled before this connection, so adding the entries chooses nothing. A click
    // on another entry reaches chooseSize twice, first by the row change and then by the click,
    // with the same row.
    connect(m_sizes, &QListWidget::currentRowChanged, this, &OutputSizeDialog::chooseSize);
    // Clicking the entry already chosen chooses it again (the picture format goes back to "JPG").
    connect(m_sizes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseSize(m_sizes->row(item)); });
    connect(m_formats, &QListWidget::currentRowChanged, this, &OutputSizeDialog::chooseFormat);
    // The choice does not update the widgets by itself, so the restored values are shown
    // explicitly.
    connect(m_default, &QPushButton::clicked, this, [this] {
        m_choice.restoreDefault();
        showChoice();
    });
    connect(m_start, &QPushButton::clicked, this, &QDialog::accept);
    // No showChoice is needed here: the check box already shows what was just chosen.
    connect(m_h265, &QCheckBox::toggled, this,
            [this](bool on) { m_choice.chooseCodec(on ? AlbumVideoCodec::H265 : AlbumVideoCodec::H264); });

    m_confirmTimer.setSingleShot(true);
    connect(&m_confirmTimer, &QTimer::timeout, this, &OutputSizeDialog::confirm);

    auto *lists = new QHBoxLayout;
    lists->setSpacing(6);
    lists->addWidget(m_sizes);
    lists->addWidget(m_formats);
    auto *left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(chooseLabel);
    left->addLayout(lists, 1);

    auto *displays = new QGridLayout;
    displays->setHorizontalSpacing(8);
    displays->setVerticalSpacing(18);
    displays->addWidget(currentLabel, 0, 0);
    displays->addWidget(m_currentSize, 0, 1);
    displays->addWidget(typeLabel, 1, 0);
    displays->addWidget(m_outputType, 1, 1);
    displays->setColumnStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_default);
    buttons->addSpacing(20);
    buttons->addWidget(m_start);
    auto *right = new QVBoxLayout;
    right->addSpacing(30);
    right->addLayout(displays);
    right->addSpacing(18);
    right->addWidget(m_h265, 0, Qt::AlignLeft);
    right->addStretch(1);
    right->addLayout(buttons);

    auto *layout = new QHBoxLayout(body());
    layout->setContentsMargins(28, 16, 28, 20);
    layout->setSpacing(36);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    // Comes last because it writes to widgets created above. The signals are connected by now, and
    // showChoice blocks those of the lists and the check box.
    showChoice();
}

// A dialog that is already visible gets no further show event, so its timer starts here; otherwise
// showEvent starts it. The interval is set in both cases.
void OutputSizeDialog::confirmByItself(std::function<void()> clearPendingStep, int delayMs)
{
    m_clearPendingStep = std::move(clearPendingStep);
    m_confirmTimer.setInterval(delayMs);
    if (isVisible())
        m_confirmTimer.start();
}

// The widgets are refreshed only when the choice accepts the codec.
void OutputSizeDialog::setCodec(AlbumVideoCodec codec)
{
    if (m_choice.chooseCodec(codec))
        showChoice();
}

void OutputSizeDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    if (m_clearPendingStep)
        m_confirmTimer.start();
}

void OutputSizeDialog::confirm()
{
    // The timeout may find the dialog hidden or the callback already used; then nothing is
    // confirmed.
    if (!isVisible() || !m_clearPendingStep)
        return;
    // The member is emptied before the callback runs, so the callback runs once per request and a
    // later show event does not start the timer again.
    const std::function<void()> clear = std::exchange(m_clearPendingStep, {});
    clear();
    // Pressing the button takes the same path as the user's click and ends in accept().
    m_start->click();
}

// The callback is dropped without being called, so whatever it would have cleared stays pending
// after a cancel. The marker is set before the base class closes the dialog, so a caller returning
// from exec() can already read it.
void OutputSizeDialog::reject()
{
    m_confirmTimer.stop();
    m_clearPendingStep = {};
    m_choice.cancel();
    SkinnedDialog::reject();
}

void OutputSizeDialog::chooseSize(int row)
{
    if (m_choice.chooseSize(row))
        showChoice();
}

void OutputSizeDialog::chooseFormat(int row)
{
    // A list without a current row reports -1, for which item() returns null; the row test must
    // therefore stand before the text is read.
    if (row >= 0 && m_choice.choosePictureFormat(m_formats->item(row)->text()))
        showChoice();
}

void OutputSizeDialog::showChoice()
{
    // Without the blockers, setCurrentRow would call chooseSize or chooseFormat again while the
    // state is being shown. Choosing a size puts the picture format back to "JPG", so a mere
    // refresh could change the choice. The signals stay blocked until the function returns.
    const QSignalBlocker sizesQuiet(m_sizes);
    const QSignalBlocker formatsQuiet(m_formats);
    m_sizes->setCurrentRow(m_choice.selectedIndex());
    // A format missing from the list gives -1, which leaves no row current.
    m_formats->setCurrentRow(int(PictureFormats().indexOf(m_choice.pictureFormat())));
    m_currentSize->setText(m_choice.currentSizeText());
    m_outputType->setText(m_choice.outputTypeText());
    const QSignalBlocker codecQuiet(m_h265);
    m_h265->setChecked(m_choice.codec() == AlbumVideoCodec::H265);
}

}  // namespace album
