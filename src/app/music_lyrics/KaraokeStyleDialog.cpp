/*
 * Keeps a working copy of a karaoke text style in step with the controls that edit it. m_choice is
 * the reference: showChoice() writes it into the controls, chooseFromBoxes() reads them back after
 * each change by the user, and restore() puts the standard values into one line of it and shows it
 * again. m_showing keeps the two directions apart, so that filling the controls does not count as
 * a choice. The caller passes a style in and reads choice() once the dialog has been accepted.
 */
#include "app/music_lyrics/KaraokeStyleDialog.h"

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

// The controls get body() as parent at once, because the layouts that arrange them have no parent
// until they join the body's layout at the end.
KaraokeStyleDialog::KaraokeStyleDialog(const KaraokeStyleChoice &style, QWidget *parent)
    : SkinnedDialog(QStringLiteral("卡拉OK设置"), QSize(480, 360), parent),
      m_choice(style),
      m_style{createColourChoice(QStringLiteral("ColorBox_geciyanse"), lyricsStylePickerLook(), body()),
              createFontChoice(QStringLiteral("ComboBox_geciziti"), lyricsStylePickerLook(), body()),
              createSizeChoice(QStringLiteral("ComboBox_gecidaxiao"), lyricsStylePickerLook(), body()),
              createFontFlagBoxes(body())},
      m_wipeColour(createColourChoice(QStringLiteral("ColorBox_xuanranyanse"), lyricsStylePickerLook(), body())),
      m_simplified(new QRadioButton(QStringLiteral("简体文字"), body())),
      m_traditional(new QRadioButton(QStringLiteral("繁体文字"), body())),
      m_ok(new QPushButton(QStringLiteral("确定"), body())),
      m_cancel(new QPushButton(QStringLiteral("取消"), body()))
{
    setObjectName(QStringLiteral("TForm48"));
    // Tab goes from colour to colour, as the lines stand.
    setTabOrder(m_style.colour, m_wipeColour);
    auto *characters = new QButtonGroup(this);
    characters->addButton(m_simplified);
    characters->addButton(m_traditional);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    auto row = [&](int line, const QString &caption, std::initializer_list<QWidget *> controls, Line which) {
        if (!caption.isEmpty())
            grid->addWidget(new QLabel(caption, body()), line, 0);
        auto *box = new QHBoxLayout;
        box->setSpacing(14);
        // A single control takes the whole width of the column; several keep their own width and
        // the stretch after them holds them to the left.
        for (QWidget *control : controls)
            box->addWidget(control, controls.size() == 1 ? 1 : 0);
        if (controls.size() > 1)
            box->addStretch(1);
        grid->addLayout(box, line, 1);
        auto *restoreButton = new QPushButton(QStringLiteral("默认"), body());
        restoreButton->setFixedWidth(56);
        // Push buttons in a dialog are auto-default, so without this Enter on a focused "默认"
        // button would restore the line instead of pressing "确定".
        restoreButton->setAutoDefault(false);
        connect(restoreButton, &QPushButton::clicked, this, [this, which] { restore(which); });
        m_defaults.insert(which, restoreButton);
        grid->addWidget(restoreButton, line, 2);
    };
    const FontFlagBoxes &flags = m_style.flags;
    row(0, QStringLiteral("歌词颜色"), {m_style.colour}, Line::Colour);
    row(1, QStringLiteral("渲染颜色"), {m_wipeColour}, Line::WipeColour);
    row(2, QStringLiteral("歌词字体"), {m_style.font}, Line::Font);
    row(3, QStringLiteral("歌词大小"), {m_style.size}, Line::Size);
    row(4, QStringLiteral("歌词字型"), {flags.bold, flags.italic, flags.underline}, Line::FontStyle);
    row(5, QString(), {m_simplified, m_traditional}, Line::Characters);
    grid->setColumnStretch(1, 1);

    for (QComboBox *box : {m_style.colour, m_wipeColour, m_style.font, m_style.size})
        connect(box, &QComboBox::currentIndexChanged, this, &KaraokeStyleDialog::chooseFromBoxes);
    // The list type is spelled out because check boxes and radio buttons give no single type to
    // deduce. Switching between the two radio buttons toggles both and runs the slot twice; it
    // rereads the controls each time, so the last run leaves the final state.
    for (QAbstractButton *box : std::initializer_list<QAbstractButton *>{flags.bold, flags.italic, flags.underline, m_simplified,
                                                                          m_traditional})
        connect(box, &QAbstractButton::toggled, this, &KaraokeStyleDialog::chooseFromBoxes);

    m_ok->setObjectName(QStringLiteral("suiButton_queding"));
    m_cancel->setObjectName(QStringLiteral("suiButton_quxiao"));
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);
    for (QPushButton *button : {m_ok, m_cancel})
        button->setFixedSize(96, 32);
    // No copying is needed on accept, since m_choice already follows the controls. After "取消" it
    // still holds the edits, so a caller must check the result before reading choice().
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addSpacing(16);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 16, 20, 14);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    showChoice();
}

// A control that changes here emits its signal at once. Without m_showing a new colour would make
// chooseFromBoxes() read the font box while it still shows the old font, and the new font in
// m_choice would be lost.
void KaraokeStyleDialog::showChoice()
{
    m_showing = true;
    m_style.show(m_choice);
    selectChoice(m_wipeColour, m_choice.wipeColourName);
    (m_choice.traditional ? m_traditional : m_simplified)->setChecked(true);
    m_showing = false;
}

// Copies only the fields of one line: Line::Size brings back the size and leaves a changed colour
// alone. A colour's name and number are replaced together so that they stay a pair.
void KaraokeStyleDialog::restore(Line line)
{
    const KaraokeStyleChoice standard = DefaultKaraokeStyle();
    switch (line) {
    case Line::Colour:
        m_choice.colourName = standard.colourName;
        m_choice.colourNumber = standard.colourNumber;
        break;
    case Line::WipeColour:
        m_choice.wipeColourName = standard.wipeColourName;
        m_choice.wipeColourNumber = standard.wipeColourNumber;
        break;
    case Line::Font:
        m_choice.font = standard.font;
        break;
    case Line::Size:
        m_choice.size = standard.size;
        break;
    case Line::FontStyle:
        m_choice.bold = standard.bold;
        m_choice.italic = standard.italic;
        m_choice.underline = standard.underline;
        break;
    case Line::Characters:
        m_choice.traditional = standard.traditional;
        break;
    }
    showChoice();
}

void KaraokeStyleDialog::chooseFromBoxes()
{
    if (m_showing)
        return;
    m_style.take(m_choice);
    takeChosenColour(m_wipeColour, m_choice.wipeColourName, m_choice.wipeColourNumber);
    m_choice.traditional = m_traditional->isChecked();
}

}  // namespace album
