/*
 * Edits the picture effects of an album: a click in the decoration strip or a change of motion
 * plays straight away in the preview, while the add button turns the current inputs into an entry
 * of the working table m_effects. Control runs one way: a button handler hands m_effects to an
 * editing function, and refreshList() then derives the shown rows from it again. The strip's
 * items, m_decorations and m_pictures share one index order and have to stay parallel. The
 * constructor creates the widgets, then lays them out, then fills the list, and each step relies
 * on the one before.
 */
#include "app/effects/PictureEffectEditorDialog.h"

#include "app/frame/ScreenPixmap.h"
#include "app/effects/EditorWidgets.h"
#include "app/effects/PictureEffectPreviewArea.h"

#include "app/common/ProjectTableModel.h"

#include "core/effects/CaptionEditing.h"
#include "core/effects/EffectSamplePicture.h"
#include "core/effects/PictureEffectMotion.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace album {

namespace {

constexpr QSize kThumbnail(64, 64);
// Used both for the preview area and for the sample picture made for it, so the two always agree;
// 384 x 216 is 16:9.
constexpr QSize kPreviewSize(384, 216);

QComboBox *timePicker(const QString &name, const QStringList &entries, const QString &current, QWidget *parent)
{
    auto *picker = typedPicker(name, parent);
    picker->addItems(entries);
    // An editable combo box just takes this text, a fixed one selects the entry that matches it,
    // so `current` has to be spelled exactly like an entry, inner spaces included.
    picker->setCurrentText(current);
    return picker;
}

// A decoration on a dark tile, as the strip shows it.
QIcon thumbnail(const QImage &picture)
{
    return QIcon(centredScreenPixmap(picture, kThumbnail, QColor(24, 20, 15), 3));
}

}  // namespace

// The initialisers follow the order in which the header declares the members: m_listRows is
// derived from m_effects, so m_effects must stay declared before it.
PictureEffectEditorDialog::PictureEffectEditorDialog(Project &project, Notifier &notifier, QWidget *parent)
    : SkinnedDialog(QStringLiteral("画面特效"), QSize(761, 571), parent),
      m_project(project),
      m_notifier(notifier),
      m_folder(decorationFolder(project.paths().programFolder())),
      m_decorations(shippedDecorations()),
      m_effects(project.PictureEffectTable),
      m_listRows(PictureEffectListView(m_effects))
{
    setObjectName(QStringLiteral("TForm4"));
    // A file that cannot be read still adds a null image, which keeps m_pictures at one entry per
    // decoration and the shared index valid. Nothing is put between folder and name, so m_folder
    // has to end with a separator.
    for (const Decoration &decoration : m_decorations)
        m_pictures << QImage(m_folder + decoration.name + QStringLiteral(".png"));
    // arrange() places the widgets made here, and refreshList() needs the list model made here.
    build();
    arrange();
    refreshList();
}

PictureEffectEditorDialog::~PictureEffectEditorDialog() = default;

void PictureEffectEditorDialog::build()
{
    m_stripCaption = new QLabel(QStringLiteral("装饰图片："), body());
    m_strip = new QListWidget(body());
    m_strip->setObjectName(QStringLiteral("ListView_Image_2"));
    m_strip->setViewMode(QListView::IconMode);
    m_strip->setFlow(QListView::LeftToRight);
    m_strip->setWrapping(false);
    m_strip->setMovement(QListView::Static);
    m_strip->setIconSize(kThumbnail);
    // The cell leaves room for the title under the icon: 64 + 22 = 86 wide and 64 + 26 = 90 high.
    // The strip's fixed height of 64 + 34 = 98 holds one such row.
    m_strip->setGridSize(QSize(kThumbnail.width() + 22, kThumbnail.height() + 26));
    m_strip->setSpacing(0);
    m_strip->setFixedHeight(kThumbnail.height() + 34);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < m_decorations.size(); ++i) {
        // Passing m_strip as parent appends the item and gives the strip ownership of it.
        auto *item = new QListWidgetItem(thumbnail(m_pictures[i]), m_decorations[i].title, m_strip);
        // The name, not the visible title, identifies the decoration; chosenDecoration() reads it
        // back from this role.
        item->setData(Qt::UserRole, m_decorations[i].name);
        // A decoration without a readable picture stays in the strip, and its tooltip tells why it
        // looks empty.
        item->setToolTip(m_pictures[i].isNull() ? QStringLiteral("无法读取装饰图片：") + m_decorations[i].name
                                                : m_decorations[i].title);
    }

    m_area = new PictureEffectPreviewArea(kPreviewSize, body());
    m_area->setObjectName(QStringLiteral("Panel_yulan"));
    m_area->setPicture(effectSamplePicture(m_project.PhotoTable, kPreviewSize));

    m_startMinute = timePicker(QStringLiteral("ComboBox_kaishi_fen"), minutePickerEntries(), QStringLiteral("00  分"), body());
    m_startSecond = timePicker(QStringLiteral("ComboBox_kaishi_miao"), secondPickerEntries(), QStringLiteral("00  秒"), body());
    m_endMinute = timePicker(QStringLiteral("ComboBox_jieshu_fen"), minutePickerEntries(), QStringLiteral("00  分"), body());
    m_endSecond = timePicker(QStringLiteral("ComboBox_jieshu_miao"), secondPickerEntries(), QStringLiteral("05  秒"), body());
    m_motion = new QComboBox(body());
    m_motion->setObjectName(QStringLiteral("ComboBox_texiao"));
    m_motion->setFixedHeight(kEditorPickerHeight);
    // The title is what the user reads, the word is what input() and playChosen() take from
    // currentData(). The first word added becomes the current one, so a motion is chosen from the
    // start.
    for (const QString &word : pictureMotionWords())
        m_motion->addItem(pictureMotionTitle(word), word);

    m_preview = commandButton(QStringLiteral("预览"), QStringLiteral("Button_yulan"), body());
    m_stop = commandButton(QStringLiteral("停止预览"), QStringLiteral("Button_tingzhi_yulan"), body());
    m_add = commandButton(QStringLiteral("添加特效"), QStringLiteral("Button_tianjia"), body());
    m_add->setDefault(true);
    m_delete = commandButton(QStringLiteral("删除特效"), QStringLiteral("Button_shanchu"), body());
    m_deleteAll = commandButton(QStringLiteral("全部删除"), QStringLiteral("Button_quanbu_shanchu"), body());
    m_back = commandButton(QStringLiteral("返     回"), QStringLiteral("Button_fanhui"), body());

    m_listCaption = new QLabel(QStringLiteral("已添加的画面特效："), body());
    m_list = new QTableView(body());
    m_list->setObjectName(QStringLiteral("ListView_Image"));
    m_listModel = new ProjectTableModel(tableColumns(m_listRows, {0, 1, 2, 3, 4}), m_list);
    m_list->setModel(m_listModel);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(20);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Four widths for five columns: the last one stretches over whatever is left.
    const int widths[] = {110, 110, 150, 150};
    for (int column = 0; column < 4; ++column)
        m_list->setColumnWidth(column, widths[column]);

    // Connected only after the strip and the motion box are filled, because adding the first
    // motion already changes the current index and would call playChosen() during setup.
    connect(m_strip, &QListWidget::itemSelectionChanged, this, &PictureEffectEditorDialog::playChosen);
    connect(m_motion, &QComboBox::currentIndexChanged, this, &PictureEffectEditorDialog::playChosen);
    // playChosen() merely stops when no decoration is chosen; an explicit press of the button
    // deserves a message instead.
    connect(m_preview, &QPushButton::clicked, this, [this] {
        if (chosenDecoration().isEmpty())
            m_notifier.MessageBox(QString::fromUtf8(kNoEffectDecorationMessage));
        else
            playChosen();
    });
    connect(m_stop, &QPushButton::clicked, m_area, &PictureEffectPreviewArea::stop);
    connect(m_add, &QPushButton::clicked, this, &PictureEffectEditorDialog::addEffect);
    connect(m_delete, &QPushButton::clicked, this, &PictureEffectEditorDialog::deleteSelected);
    connect(m_deleteAll, &QPushButton::clicked, this, &PictureEffectEditorDialog::deleteAll);
    connect(m_back, &QPushButton::clicked, this, &QDialog::accept);
}

void PictureEffectEditorDialog::arrange()
{
    // Labels get the pickers' height so that both line up within a form row.
    auto label = [this](const QString &text) {
        auto *caption = new QLabel(text, body());
        caption->setFixedHeight(kEditorPickerHeight);
        return caption;
    };
    auto *form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(10);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(2, 1);
    form->addWidget(label(QStringLiteral("开始时间：")), 0, 0);
    form->addWidget(m_startMinute, 0, 1);
    form->addWidget(m_startSecond, 0, 2);
    form->addWidget(label(QStringLiteral("结束时间：")), 1, 0);
    form->addWidget(m_endMinute, 1, 1);
    form->addWidget(m_endSecond, 1, 2);
    form->addWidget(label(QStringLiteral("画面特效：")), 2, 0);
    form->addWidget(m_motion, 2, 1, 1, 2);

    auto *commands = new QGridLayout;
    commands->setHorizontalSpacing(8);
    commands->setVerticalSpacing(8);
    commands->addWidget(m_preview, 0, 0);
    commands->addWidget(m_stop, 0, 1);
    commands->addWidget(m_add, 1, 0);
    commands->addWidget(m_delete, 1, 1);
    commands->addWidget(m_deleteAll, 2, 0);
    commands->addWidget(m_back, 2, 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->addLayout(form);
    // The stretch takes the spare height, keeping the form at the top and the buttons at the
    // bottom.
    right->addStretch(1);
    right->addLayout(commands);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(18);
    middle->addWidget(m_area, 0, Qt::AlignTop);
    middle->addLayout(right, 1);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(6);
    layout->addWidget(m_stripCaption);
    layout->addWidget(m_strip);
    layout->addSpacing(4);
    layout->addLayout(middle);
    layout->addSpacing(4);
    layout->addWidget(m_listCaption);
    layout->addWidget(m_list, 1);
}

void PictureEffectEditorDialog::setFrameInterval(int ms) { m_area->setFrameInterval(ms); }

QString PictureEffectEditorDialog::chosenDecoration() const
{
    // Asks for the selection, not the current item, since an item can be current without being
    // selected. With none selected the result is an empty string.
    const QList<QListWidgetItem *> chosen = m_strip->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->data(Qt::UserRole).toString();
}

// Collects the inputs without judging them: the decoration may be empty and the end may lie before
// the start. Accepting or refusing them is left to AddPictureEffect().
PictureEffectInput PictureEffectEditorDialog::input() const
{
    PictureEffectInput in;
    in.startTime = pickerClockText(chosenPickerEntry(minutePickerEntries(), m_startMinute->currentText()),
                                   chosenPickerEntry(secondPickerEntries(), m_startSecond->currentText()));
    in.endTime = pickerClockText(chosenPickerEntry(minutePickerEntries(), m_endMinute->currentText()),
                                 chosenPickerEntry(secondPickerEntries(), m_endSecond->currentText()));
    in.decoration = chosenDecoration();
    in.motion = m_motion->currentData().toString();
    return in;
}

QList<int> PictureEffectEditorDialog::selectedRows() const
{
    QList<int> rows;
    // These list rows are used directly as rows of m_effects when deleting, so
    // PictureEffectListView() must keep one row per effect in the same order.
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows << index.row();
    // Qt promises no order for selected rows; picking row 4 and then row 1 must still give 1, 4.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void PictureEffectEditorDialog::playChosen()
{
    // Numbers count from 1 and 0 means no decoration, so number 1 plays index 0 of both lists.
    // This holds only while decorationNumber() counts in the order of shippedDecorations().
    const int number = decorationNumber(chosenDecoration());
    if (number == 0) {
        m_area->stop();
        return;
    }
    m_area->play(m_pictures[number - 1], m_decorations[number - 1].fillsFrame, m_motion->currentData().toString());
}

void PictureEffectEditorDialog::addEffect()
{
    // When the effect is refused, the list and the inputs stay as they are, so the user can
    // correct them and try again.
    if (!AddPictureEffect(m_effects, input(), m_notifier))
        return;
    refreshList();
    m_list->scrollToBottom();
}

void PictureEffectEditorDialog::deleteSelected()
{
    if (DeleteSelectedPictureEffects(m_effects, selectedRows(), m_notifier))
        refreshList();
}

void PictureEffectEditorDialog::deleteAll()
{
    // Unlike the other two edits this one reports no result, so the list is rebuilt in any case.
    DeleteAllPictureEffects(m_effects);
    refreshList();
}

void PictureEffectEditorDialog::refreshList()
{
    // The rows have to be derived anew before the model reloads, or the view would show the state
    // before the edit.
    m_listRows = PictureEffectListView(m_effects);
    m_listModel->reload();
}

void PictureEffectEditorDialog::done(int result)
{
    // QDialog's accept() and reject() both end in done(), so stopping here covers either way out
    // and no preview keeps running behind a closed dialog.
    m_area->stop();
    SkinnedDialog::done(result);
}

}  // namespace album
