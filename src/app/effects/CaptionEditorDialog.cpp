/*
 * Lets the user build, list, reorder, delete and play captions on a private copy of the project's
 * caption table. Input widgets are read into one CaptionInput, which feeds both the live sample
 * and the adding of a caption. Each change to the caption table is followed by a rebuild of the
 * list rows, since the visible list shows a derived table. A preview runs on one timer: starting
 * it swaps the sample for moving labels and disables editing, and both the natural end and the
 * stop button restore the editor through the same method. The widgets must exist before they are
 * arranged and filled.
 */
#include "app/effects/CaptionEditorDialog.h"

#include "app/effects/CaptionPreviewArea.h"
#include "app/effects/CaptionTableView.h"
#include "app/effects/EditorWidgets.h"

#include "app/common/ProjectTableModel.h"
#include "app/common/TextStylePicker.h"

#include "core/effects/CaptionLabel.h"
#include "core/effects/EffectSamplePicture.h"
#include "core/effects/MotionPaths.h"
#include "core/platform/ColourNumber.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"
#include "core/project/TableColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace album {

// The caption table is copied here once, and prepareToOpen() does not read it from the project
// again, so captions last between openings. The list rows and the preview are both initialised
// from m_captions, so that member has to stay declared before them in the class.
CaptionEditorDialog::CaptionEditorDialog(Project &project, Notifier &notifier, QWidget *parent)
    : SkinnedDialog(QStringLiteral("文字特效"), QSize(900, 610), parent),
      m_project(project),
      m_notifier(notifier),
      m_captions(project.CaptionTable),
      m_listRows(CaptionListView(m_captions)),
      m_preview(m_captions, QSize(kCaptionPreviewWidth, kCaptionPreviewHeight), nullptr)
{
    setObjectName(QStringLiteral("TForm3"));
    m_area = new CaptionPreviewArea(body());
    // The area fixes its own size in its constructor, so size() is already final here, before any
    // layout has run. The area must also exist before buildInputs(), whose connected signals end
    // in updateSample(), which writes to the area's label.
    m_area->setPicture(effectSamplePicture(project.PhotoTable, m_area->size()));
    buildInputs();

    m_list = new CaptionTableView(m_captions, body());
    m_list->setObjectName(QStringLiteral("ListView_Label"));
    m_listModel = new ProjectTableModel(tableColumns(m_listRows, {0, 1, 2, 3, 4, 5, 6, 7, 8}), m_list);
    m_list->setModel(m_listModel);
    // Eight widths serve nine columns: they add up to 768 pixels, and the ninth column takes what
    // is left because the view stretches its last section.
    const int widths[] = {170, 70, 150, 80, 100, 66, 66, 66};
    for (int column = 0; column < 8; ++column)
        m_list->setColumnWidth(column, widths[column]);
    // The view has already reordered m_captions when this arrives, but the list rows are still the
    // old ones. They are rebuilt first, and then the moved rows are selected at their new place,
    // so that the selection follows the captions and not the old row numbers.
    connect(m_list, &CaptionTableView::captionsMoved, this, [this](int first, int count) {
        refreshList();
        m_list->selectRows(first, count);
    });

    m_listCaption = new QLabel(QStringLiteral("已添加的文字特效："), body());
    m_listCaption->setObjectName(QStringLiteral("Label_liebiao"));
    m_clockCaption = new QLabel(QStringLiteral("预览时间："), body());
    m_clockCaption->setObjectName(QStringLiteral("Label_shijian"));
    m_clock = new QLabel(m_preview.clock(), body());
    m_clock->setObjectName(QStringLiteral("Edit_shijian"));
    m_clock->setStyleSheet(QStringLiteral("color: #f0d68a; background: transparent;"));

    m_timer = new QTimer(this);
    // One timer covers both the tick and its pause: with the defaults 1 + 50 = 51 ms, or about 19
    // ticks a second.
    m_timer->setInterval(m_timings.tickMs + m_timings.waitMs);
    connect(m_timer, &QTimer::timeout, this, &CaptionEditorDialog::tick);

    // arrange() places the widgets made above, and prepareToOpen() fills the pickers and refreshes
    // the list model, so both come last. OpenCaptionEditor() calls prepareToOpen() before each
    // showing too, so it runs twice for the first one.
    arrange();
    prepareToOpen();
}

CaptionEditorDialog::~CaptionEditorDialog() = default;

void CaptionEditorDialog::buildInputs()
{
    m_text = new QLineEdit(body());
    m_text->setObjectName(QStringLiteral("Edit_wenzi"));
    m_text->setFixedHeight(kEditorPickerHeight);
    m_minute = typedPicker(QStringLiteral("ComboBox_fen"), body());
    m_second = typedPicker(QStringLiteral("ComboBox_miao"), body());
    m_motion = typedPicker(QStringLiteral("ComboBox_texiao"), body());
    const TextStylePickerLook look = captionStylePickerLook();
    m_style.colour = createColourChoice(QStringLiteral("ComboBox_yanse"), look, body());
    m_style.font = createFontChoice(QStringLiteral("ComboBox_ziti"), look, body());
    m_style.size = createSizeChoice(QStringLiteral("ComboBox_daxiao"), look, body());
    for (QComboBox *picker : {m_style.colour, m_style.font, m_style.size})
        picker->setFixedHeight(kEditorPickerHeight);
    m_style.flags = createFontFlagBoxes(body());

    // The names stand in the order of the DefaultButton enum, whose values index m_defaults.
    // Reordering one without the other would attach the actions below to the wrong buttons.
    const char *defaultNames[] = {"Button_moren_texiao", "Button_moren_yanse", "Button_moren_ziti",
                                  "Button_moren_daxiao", "Button_moren_zixing"};
    for (int i = 0; i < 5; ++i) {
        m_defaults[i] = commandButton(QStringLiteral("默认"), QLatin1String(defaultNames[i]), body());
        m_defaults[i]->setFixedSize(52, kEditorPickerHeight);
    }
    // The default buttons only change their widget. For colour, font, size and styles the change
    // signals then redraw the sample; the motion has no such connection, because the sample does
    // not show it.
    connect(m_defaults[int(DefaultButton::Motion)], &QPushButton::clicked, this, [this] { m_motion->setCurrentIndex(0); });
    connect(m_defaults[int(DefaultButton::Colour)], &QPushButton::clicked, this,
            [this] { selectChoice(m_style.colour, QStringLiteral("clWhite")); });
    connect(m_defaults[int(DefaultButton::Font)], &QPushButton::clicked, this,
            [this] { selectChoice(m_style.font, QStringLiteral("黑体")); });
    connect(m_defaults[int(DefaultButton::Size)], &QPushButton::clicked, this,
            [this] { selectChoice(m_style.size, QStringLiteral("10")); });
    connect(m_defaults[int(DefaultButton::Styles)], &QPushButton::clicked, this,
            [this] { m_style.flags.show(false, false, false); });

    m_add = commandButton(QStringLiteral("添加特效"), QStringLiteral("Button_tianjia"), body());
    // commandButton() switches autoDefault off, so this is the one button that Enter presses in
    // the dialog, even when the focus is on another button.
    m_add->setDefault(true);
    m_previewOne = commandButton(QStringLiteral("单个预览"), QStringLiteral("Button_dange_yulan"), body());
    m_previewAll = commandButton(QStringLiteral("全部预览"), QStringLiteral("Button_quanbu_yulan"), body());
    m_stop = commandButton(QStringLiteral("停止预览"), QStringLiteral("Button_tingzhi_yulan"), body());
    m_delete = commandButton(QStringLiteral("删除特效"), QStringLiteral("Button_shanchu"), body());
    m_deleteAll = commandButton(QStringLiteral("全部删除"), QStringLiteral("Button_quanbu_shanchu"), body());
    m_back = commandButton(QStringLiteral("返     回"), QStringLiteral("Button_fanhui"), body());
    connect(m_add, &QPushButton::clicked, this, &CaptionEditorDialog::addCaption);
    connect(m_previewOne, &QPushButton::clicked, this, [this] { startPreview(CaptionPreview::Mode::Selected); });
    connect(m_previewAll, &QPushButton::clicked, this, [this] { startPreview(CaptionPreview::Mode::All); });
    connect(m_stop, &QPushButton::clicked, this, &CaptionEditorDialog::stopPreview);
    connect(m_delete, &QPushButton::clicked, this, &CaptionEditorDialog::deleteSelected);
    connect(m_deleteAll, &QPushButton::clicked, this, &CaptionEditorDialog::deleteAll);
    // accept() goes through done(), so leaving this way during a preview stops the preview as
    // well.
    connect(m_back, &QPushButton::clicked, this, &QDialog::accept);

    // Every change of an input shows in the live sample at once.
    connect(m_text, &QLineEdit::textChanged, this, &CaptionEditorDialog::updateSample);
    // The text signal is used instead of the index signal so that typed text updates the sample
    // too, not just a pick from the list.
    for (QComboBox *picker : {m_style.colour, m_style.font, m_style.size})
        connect(picker, &QComboBox::currentTextChanged, this, &CaptionEditorDialog::updateSample);
    for (QCheckBox *box : m_style.flags.all())
        connect(box, &QCheckBox::toggled, this, &CaptionEditorDialog::updateSample);
}

// The form has three columns: caption, input and default button. The text and the time have no
// default button, so their inputs span the last two columns.
void CaptionEditorDialog::arrange()
{
    auto label = [this](const QString &text) {
        auto *caption = new QLabel(text, body());
        caption->setFixedHeight(kEditorPickerHeight);
        return caption;
    };
    auto *form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(7);
    form->setColumnStretch(1, 1);
    form->addWidget(label(QStringLiteral("文字内容：")), 0, 0);
    form->addWidget(m_text, 0, 1, 1, 2);
    auto *time = new QHBoxLayout;
    time->setSpacing(8);
    time->addWidget(m_minute, 1);
    time->addWidget(m_second, 1);
    form->addWidget(label(QStringLiteral("出现时间：")), 1, 0);
    form->addLayout(time, 1, 1, 1, 2);
    form->addWidget(label(QStringLiteral("文字特效：")), 2, 0);
    form->addWidget(m_motion, 2, 1);
    form->addWidget(m_defaults[int(DefaultButton::Motion)], 2, 2);
    form->addWidget(label(QStringLiteral("字体颜色：")), 3, 0);
    form->addWidget(m_style.colour, 3, 1);
    form->addWidget(m_defaults[int(DefaultButton::Colour)], 3, 2);
    form->addWidget(label(QStringLiteral("文字字体：")), 4, 0);
    form->addWidget(m_style.font, 4, 1);
    form->addWidget(m_defaults[int(DefaultButton::Font)], 4, 2);
    form->addWidget(label(QStringLiteral("文字大小：")), 5, 0);
    form->addWidget(m_style.size, 5, 1);
    form->addWidget(m_defaults[int(DefaultButton::Size)], 5, 2);
    auto *styles = new QHBoxLayout;
    styles->setSpacing(14);
    for (QCheckBox *box : m_style.flags.all())
        styles->addWidget(box);
    styles->addStretch(1);
    form->addWidget(label(QStringLiteral("文字字型：")), 6, 0);
    form->addLayout(styles, 6, 1);
    form->addWidget(m_defaults[int(DefaultButton::Styles)], 6, 2);

    auto *commands = new QGridLayout;
    commands->setHorizontalSpacing(8);
    commands->setVerticalSpacing(8);
    commands->addWidget(m_add, 0, 0);
    commands->addWidget(m_delete, 0, 1);
    commands->addWidget(m_deleteAll, 0, 2);
    commands->addWidget(m_back, 0, 3);
    commands->addWidget(m_previewOne, 1, 0);
    commands->addWidget(m_previewAll, 1, 1);
    commands->addWidget(m_stop, 1, 2);

    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->addLayout(form);
    right->addStretch(1);
    right->addSpacing(10);
    right->addLayout(commands);

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(m_area, 0, Qt::AlignTop);
    top->addLayout(right, 1);
    top->setAlignment(right, Qt::AlignTop);

    auto *listHead = new QHBoxLayout;
    listHead->addWidget(m_listCaption);
    listHead->addStretch(1);
    listHead->addWidget(m_clockCaption);
    listHead->addWidget(m_clock);

    // The layouts above are created without a parent; adding them, directly or nested, to this one
    // hands over their ownership. The table has the only stretch here, so it gets the spare
    // height.
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addSpacing(4);
    layout->addLayout(listHead);
    layout->addWidget(m_list, 1);
}

void CaptionEditorDialog::setTimings(Timings timings)
{
    m_timings = timings;
    // On a running timer this restarts the current interval with the new length, so it can be
    // called during a preview as well.
    m_timer->setInterval(m_timings.tickMs + m_timings.waitMs);
}

// Run before each showing of the dialog. The captions stay untouched; only the pickers, motion
// paths, inputs and selection are renewed. Refilling the size and font pickers can trigger
// updateSample() halfway through, which copes with an empty size, and applyInput() draws the final
// sample afterwards.
void CaptionEditorDialog::prepareToOpen()
{
    // 1. The motion picker and the paths of the preview area as it is now.
    m_motion->clear();
    m_motion->addItems(motionPickerNames());
    // AddCaption() is given these paths, so they have to match the area in which the preview
    // plays.
    m_motionPaths = MotionPathTable(m_area->size());
    // 2. Sizes, minutes and seconds; the fonts of this screen.
    fillSizeChoice(m_style.size, sizePickerEntries());
    m_minute->clear();
    m_minute->addItems(minutePickerEntries());
    m_second->clear();
    m_second->addItems(secondPickerEntries());
    fillFontChoice(m_style.font);
    // 3. The inputs at their defaults; the styles as they were.
    CaptionInput fresh = input();
    ResetCaptionInput(fresh);
    applyInput(fresh);
    refreshList();
    m_list->clearSelection();
}

void CaptionEditorDialog::applyInput(const CaptionInput &in)
{
    m_text->setText(in.text);
    m_minute->setCurrentText(in.minuteEntry);
    m_second->setCurrentText(in.secondEntry);
    // Motion entries count from 1 and combo box indexes from 0: entry 1 selects index 0, and entry
    // 0, meaning none, gives -1, which clears the choice.
    m_motion->setCurrentIndex(in.motionEntry - 1);
    m_style.show(in);
    // The setters above signal only when a value really changes, so the sample is refreshed
    // explicitly for the case where everything was already equal.
    updateSample();
}

// Reads the widgets afresh on each call and does not judge the result: missing choices stay in the
// returned value, and AddCaption() decides whether to accept them.
CaptionInput CaptionEditorDialog::input() const
{
    CaptionInput in;
    in.text = m_text->text();
    in.minuteEntry = chosenPickerEntry(minutePickerEntries(), m_minute->currentText());
    in.secondEntry = chosenPickerEntry(secondPickerEntries(), m_second->currentText());
    // indexOf() gives -1 for text that is no motion name, so the entry becomes 0; the first name
    // gives 0 + 1 = 1.
    in.motionEntry = int(motionPickerNames().indexOf(m_motion->currentText())) + 1;
    // With no colour chosen the caption stays white (the input's default);
    // with no size chosen it has none, which "添加特效" reports.
    in.font.clear();
    in.size.clear();
    // The clearing has to come before this call, and the font is set after it, so the typed family
    // replaces whatever was taken from the picker.
    m_style.take(in);
    // A font family is whatever was typed: a face that is not installed here
    // may be on the screen the album plays on, and the drawing falls back to
    // a substitute. Only an empty font is refused.
    in.font = m_style.font->currentText().trimmed();
    return in;
}

QPushButton *CaptionEditorDialog::defaultButton(DefaultButton which) const { return m_defaults[int(which)]; }

QLabel *CaptionEditorDialog::sample() const { return m_area->sample(); }

// The stop and back buttons are left out on purpose: they must keep working while a preview has
// everything else disabled.
QList<QWidget *> CaptionEditorDialog::editingWidgets() const
{
    QList<QWidget *> widgets{m_text, m_minute, m_second, m_motion, m_style.colour, m_style.font, m_style.size};
    for (QCheckBox *box : m_style.flags.all())
        widgets << box;
    widgets << m_add << m_previewOne << m_previewAll << m_delete << m_deleteAll << m_list;
    for (QPushButton *button : m_defaults)
        widgets << button;
    return widgets;
}

// Fills just the font columns of an otherwise empty caption row, so that captionFont() can build
// the sample's font from it. It runs on each keystroke, so unfinished input must still give a
// drawable result.
void CaptionEditorDialog::updateSample()
{
    const CaptionInput in = input();
    QStringList row(CaptionCol::Count);
    row[CaptionCol::FontName] = in.font;
    // The style columns hold a word for on and "0" for off, not a boolean.
    row[CaptionCol::Bold] = in.bold ? QStringLiteral("cuti") : QStringLiteral("0");
    row[CaptionCol::Italic] = in.italic ? QStringLiteral("xieti") : QStringLiteral("0");
    row[CaptionCol::Underline] = in.underline ? QStringLiteral("xiahuaxian") : QStringLiteral("0");
    // While the size is no entry (being typed) the sample shows the default size.
    const int points = in.size.isEmpty() ? CaptionInput().size.toInt() : in.size.toInt();
    QLabel *label = m_area->sample();
    label->setFont(captionFont(row, points));
    // A colour number that cannot be read falls back to white.
    label->setStyleSheet(QStringLiteral("background: transparent; color: %1;")
                             .arg(colourFromNumberText(in.colourNumber, Qt::white).name()));
    label->setText(in.text);
    // The label sits in no layout, so nothing else would resize it when its text or font changes.
    label->adjustSize();
}

// Needed after each change to m_captions: m_listRows is a separate table computed from it and does
// not follow by itself.
void CaptionEditorDialog::refreshList()
{
    m_listRows = CaptionListView(m_captions);
    m_listModel->reload();
}

// A refused caption leaves the table, list and inputs as they were. After success the inputs also
// stay, and the new last row is selected: with 4 captions now in the table, that is row 3.
void CaptionEditorDialog::addCaption()
{
    if (!AddCaption(m_captions, m_motionPaths, input(), m_notifier))
        return;
    refreshList();
    m_list->selectRows(m_captions.rowCount() - 1, 1);
    m_list->scrollToBottom();
}

// The view's row numbers are used directly as caption table rows, so the list must keep one row
// per caption in the same order.
void CaptionEditorDialog::deleteSelected()
{
    if (DeleteSelectedCaptions(m_captions, m_list->selectedRowNumbers(), m_notifier))
        refreshList();
}

void CaptionEditorDialog::deleteAll()
{
    DeleteAllCaptions(m_captions);
    refreshList();
}

void CaptionEditorDialog::startPreview(CaptionPreview::Mode mode)
{
    // The row numbers are ascending, so with rows 2 and 5 selected row 2 is passed on; -1 stands
    // for no selection. If the start is refused, the editor stays in its editing state.
    const QList<int> selected = m_list->selectedRowNumbers();
    if (!m_preview.start(mode, selected.isEmpty() ? -1 : selected.first(), m_notifier))
        return;
    m_area->sample()->hide();
    // The area keeps only this pointer. The labels belong to m_preview, and endPreview() takes the
    // pointer away again.
    m_area->showLabels(&m_preview.labels());
    m_clock->setText(m_preview.clock());
    setEditing(false);
    m_timer->start();
}

void CaptionEditorDialog::tick()
{
    m_preview.tick();
    m_clock->setText(m_preview.clock());
    // The area is not told when labels move, so each step has to request the repaint itself.
    m_area->update();
    // Sent before endPreview(), so on the last tick listeners see a finished preview while its
    // labels are still attached and the inputs still disabled.
    emit previewTicked();
    if (!m_preview.running())
        endPreview();
}

// The stop button stays enabled without a preview, so this can run when nothing plays;
// endPreview() only sets states, and repeating it changes nothing more.
void CaptionEditorDialog::stopPreview()
{
    m_preview.stop();
    endPreview();
}

void CaptionEditorDialog::endPreview()
{
    m_timer->stop();
    m_area->showLabels(nullptr);
    m_area->sample()->show();
    m_clock->setText(m_preview.clock());
    setEditing(true);
}

void CaptionEditorDialog::setEditing(bool editing)
{
    for (QWidget *widget : editingWidgets())
        widget->setEnabled(editing);
}

// The timer is tested as well because a slot of previewTicked() may close the dialog after the
// preview has finished but before endPreview() has run. The dialog object outlives its closing, so
// without the stop the timer would keep ticking and the next opening could find its inputs
// disabled.
void CaptionEditorDialog::done(int result)
{
    // However the editor closes, a running preview stops first.
    if (m_preview.running() || m_timer->isActive())
        stopPreview();
    SkinnedDialog::done(result);
}

}  // namespace album
