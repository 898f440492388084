/*
 * Edits the display style of one row of a lyrics table on a private copy and draws the current
 * state of that copy on a sample panel. The constructor reads the row into m_choice; from then on
 * showChoice() carries the copy into the controls, chooseFromBoxes() carries the controls back,
 * and both finish with updateSample(). While m_showing is set, chooseFromBoxes() returns at once.
 * The table is written only in confirm(), so it must outlive the dialog and the row must keep its
 * index while the dialog is open.
 */
#include "app/music_lyrics/LyricsSettingsDialog.h"

#include "app/music_lyrics/LyricsLinePanel.h"

#include "core/music_lyrics/style/LyricsRenderStyle.h"
#include "core/project/Table.h"
#include "core/project/TableColumns.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace album {

namespace {

// word is the value kept in the style choice and the key in m_places, caption the text on the
// button. The six words must all differ, because both groups share that one map and a repeated key
// would replace the earlier button.
struct PlaceWord {
    const char *word;
    const char *caption;
};
constexpr PlaceWord kHorizontal[] = {{"zuobian", "左边"}, {"juzhong", "居中"}, {"youbian", "右边"}};
constexpr PlaceWord kVertical[] = {{"shangmian", "上面"}, {"zhongjian", "中间"}, {"xiamian", "下面"}};
}  // namespace

QString LyricsSettingsDialog::sampleText() { return QStringLiteral("此处歌词内容"); }

LyricsSettingsDialog::LyricsSettingsDialog(Table &lyrics, int row, QWidget *parent)
    : SkinnedDialog(QStringLiteral("歌词设置"), QSize(905, 380), parent),
      m_lyrics(lyrics),
      m_row(row),
      m_choice(LyricsStyleOfRow(lyrics, row)),
      m_sample(new LyricsLinePanel(QSize(kLyricsReferenceWidth, kLyricsReferenceHeight), body())),
      m_style{createColourChoice(QStringLiteral("ColorBox_gecicolor"), lyricsStylePickerLook(), body()),
              createFontChoice(QStringLiteral("ComboBox_geciziti"), lyricsStylePickerLook(), body()),
              createSizeChoice(QStringLiteral("ComboBox_gecidaxiao"), lyricsStylePickerLook(), body()),
              createFontFlagBoxes(body())},
      m_horizontal(new QButtonGroup(this)),
      m_vertical(new QButtonGroup(this)),
      m_ok(new QPushButton(QStringLiteral("确定"), body())),
      m_cancel(new QPushButton(QStringLiteral("取消"), body()))
{
    setObjectName(QStringLiteral("TForm16"));
    m_sample->setObjectName(QStringLiteral("Panel_geciyangli"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    auto addRow = [&](int line, const QString &caption, QLayout *controls, Group group) {
        auto *label = new QLabel(caption, body());
        grid->addWidget(label, line, 0);
        grid->addLayout(controls, line, 1);
        auto *restoreButton = new QPushButton(QStringLiteral("默认"), body());
        restoreButton->setFixedWidth(56);
        restoreButton->setAutoDefault(false);
        // group is copied into the slot, which runs long after this call of addRow has returned.
        connect(restoreButton, &QPushButton::clicked, this, [this, group] { restore(group); });
        m_defaults.insert(group, restoreButton);
        grid->addWidget(restoreButton, line, 2);
    };
    auto single = [](QWidget *widget) {
        auto *row = new QHBoxLayout;
        row->addWidget(widget);
        return row;
    };
    auto places = [&](QButtonGroup *group, const PlaceWord(&words)[3]) {
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        for (const PlaceWord &place : words) {
            auto *radio = new QRadioButton(QString::fromUtf8(place.caption), body());
            const QString word = QLatin1String(place.word);
            radio->setObjectName(QStringLiteral("RadioButton_") + word);
            group->addButton(radio);
            m_places.insert(word, radio);
            connect(radio, &QRadioButton::toggled, this, &LyricsSettingsDialog::chooseFromBoxes);
            row->addWidget(radio);
        }
        row->addStretch(1);
        return row;
    };
    auto *styles = new QHBoxLayout;
    styles->setSpacing(14);
    for (QCheckBox *box : m_style.flags.all()) {
        styles->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &LyricsSettingsDialog::chooseFromBoxes);
    }
    styles->addStretch(1);

    addRow(0, QStringLiteral("歌词颜色"), single(m_style.colour), Group::Colour);
    addRow(1, QStringLiteral("歌词字体"), single(m_style.font), Group::Font);
    addRow(2, QStringLiteral("歌词大小"), single(m_style.size), Group::Size);
    addRow(3, QStringLiteral("歌词字型"), styles, Group::FontStyle);
    addRow(4, QStringLiteral("水平位置"), places(m_horizontal, kHorizontal), Group::Horizontal);
    addRow(5, QStringLiteral("垂直位置"), places(m_vertical, kVertical), Group::Vertical);
    grid->setColumnStretch(1, 1);
    for (QComboBox *box : {m_style.colour, m_style.font, m_style.size})
        connect(box, &QComboBox::currentIndexChanged, this, &LyricsSettingsDialog::chooseFromBoxes);

    m_ok->setObjectName(QStringLiteral("suiButton_queding"));
    m_cancel->setObjectName(QStringLiteral("suiButton_quxiao"));
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);
    for (QPushButton *button : {m_ok, m_cancel})
        button->setFixedSize(96, 32);
    // Goes to confirm() and not straight to accept(), as the choices have still to reach the
    // table.
    connect(m_ok, &QPushButton::clicked, this, &LyricsSettingsDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addSpacing(16);
    buttons->addWidget(m_cancel);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addLayout(grid);
    column->addStretch(1);
    column->addLayout(buttons);

    auto *layout = new QHBoxLayout(body());
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(20);
    layout->addWidget(m_sample, 0, Qt::AlignTop);
    layout->addLayout(column, 1);

    // Comes last because it needs the controls and m_places filled; it also draws the first
    // sample.
    showChoice();
}

// Fills the controls under m_showing, so that their signals cannot write a half-filled state back
// into m_choice, then draws the sample once instead of once for each control.
void LyricsSettingsDialog::showChoice()
{
    m_showing = true;
    m_style.show(m_choice);
    for (QButtonGroup *group : {m_horizontal, m_vertical}) {
        // A place word that is none of the three leaves the group empty.
        group->setExclusive(false);
        for (QAbstractButton *button : group->buttons())
            button->setChecked(false);
        // An exclusive group does not let its checked button be unchecked, so exclusivity is off
        // while the buttons are cleared and comes back before one is checked again.
        group->setExclusive(true);
    }
    // value() gives null for an unknown word; no button is checked then, and m_choice keeps the
    // word.
    if (QRadioButton *radio = m_places.value(m_choice.horizontal))
        radio->setChecked(true);
    if (QRadioButton *radio = m_places.value(m_choice.vertical))
        radio->setChecked(true);
    m_showing = false;
    updateSample();
}

// Replaces the fields of one group in m_choice, for Group::FontStyle bold, italic and underline
// together, and lets showChoice() bring the controls and the sample into line. The table row stays
// as it is until confirm().
void LyricsSettingsDialog::restore(Group group)
{
    const LyricsStyleChoice standard = DefaultLyricsStyle();
    switch (group) {
    case Group::Colour:
        m_choice.colourName = standard.colourName;
        m_choice.colourNumber = standard.colourNumber;
        break;
    case Group::Font:
        m_choice.font = standard.font;
        break;
    case Group::Size:
        m_choice.size = standard.size;
        break;
    case Group::FontStyle:
        m_choice.bold = standard.bold;
        m_choice.italic = standard.italic;
        m_choice.underline = standard.underline;
        break;
    case Group::Horizontal:
        m_choice.horizontal = standard.horizontal;
        break;
    case Group::Vertical:
        m_choice.vertical = standard.vertical;
        break;
    }
    showChoice();
}

void LyricsSettingsDialog::chooseFromBoxes()
{
    if (m_showing)
        return;
    m_style.take(m_choice);
    // Only a checked button writes its word, so a group with none checked leaves the stored word
    // alone. With "youbian" checked, the button belongs to m_horizontal and horizontal becomes
    // "youbian"; a checked "xiamian" takes the else branch and becomes vertical.
    for (auto it = m_places.cbegin(); it != m_places.cend(); ++it) {
        if (!it.value()->isChecked())
            continue;
        if (it.value()->group() == m_horizontal)
            m_choice.horizontal = it.key();
        else
            m_choice.vertical = it.key();
    }
    updateSample();
}

// Stores the choice in a scratch table of one row and renders that row, so trying out styles does
// not touch m_lyrics.
void LyricsSettingsDialog::updateSample()
{
    // The sample follows the album's own rule on a surface of the sample's size.
    Table single(lyricsTableCaptions());
    // A list of Count empty cells, so that row 0 has its full width before the style is written
    // into it.
    single.appendRow(QStringList(LyricsCol::Count));
    StoreLyricsStyle(single, 0, m_choice);
    // The top-left corner handed over is that of the sample shown so far, read before setLine()
    // replaces the panel's style.
    m_sample->setLine(RenderLyricsStyle(single, 0, kLyricsReferenceWidth, kLyricsReferenceHeight, sampleText(),
                                        m_sample->lineStyle().rect.topLeft()),
                      sampleText());
}

// Writes before accepting, so that whoever reacts to the acceptance finds the row already changed.
void LyricsSettingsDialog::confirm()
{
    StoreLyricsStyle(m_lyrics, m_row, m_choice);
    accept();
}

}  // namespace album
