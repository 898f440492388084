/*
 * Lets the user pick one lyrics type and writes it to the project's settings. Each radio button
 * has the number of its type as id in m_choices, which leads from type to button in choiceButton()
 * and back from button to type in confirm(). Each showing resets the setting first and then sets
 * the buttons from it, so an earlier pick does not come back.
 */
#include "app/music_lyrics/LyricsTypeDialog.h"

#include "core/project/Project.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace album {

namespace {

// Both leaves the switch for the last return, which also serves a value outside the enumerators.
QString choiceObjectName(LyricsType type)
{
    switch (type) {
    case LyricsType::Lrc:
        return QStringLiteral("suiRadioButton_lrc");
    case LyricsType::Karaoke:
        return QStringLiteral("suiRadioButton_ksc");
    case LyricsType::Both:
        break;
    }
    return QStringLiteral("suiRadioButton_lrcksc");
}

}  // namespace

LyricsTypeDialog::LyricsTypeDialog(Project &project, QWidget *parent)
    : SkinnedDialog(QStringLiteral("歌词类型选择"), QSize(600, 230), parent),
      m_project(project),
      m_note(new QLabel(LyricsTypeNote(), body())),
      m_choices(new QButtonGroup(this)),
      m_ok(new QPushButton(QStringLiteral("确定"), body()))
{
    setObjectName(QStringLiteral("TForm49"));
    m_note->setObjectName(QStringLiteral("Label_shuoming"));
    m_note->setWordWrap(true);

    auto *choices = new QHBoxLayout;
    choices->setSpacing(28);
    m_choices->setExclusive(true);
    for (LyricsType type : LyricsTypes()) {
        auto *radio = new QRadioButton(LyricsTypeCaption(type), body());
        radio->setObjectName(choiceObjectName(type));
        // addButton() takes -1 as a request to assign an id itself, so no type may have that
        // value.
        m_choices->addButton(radio, static_cast<int>(type));
        choices->addWidget(radio);
    }
    choices->addStretch(1);

    m_ok->setObjectName(QStringLiteral("suiButton_queding"));
    m_ok->setFixedSize(110, 32);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &LyricsTypeDialog::confirm);
    auto *okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(m_ok);
    okRow->addStretch();

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(28, 22, 28, 20);
    layout->setSpacing(22);
    layout->addWidget(m_note);
    layout->addLayout(choices);
    layout->addStretch(1);
    layout->addLayout(okRow);

    showSetting();
}

QRadioButton *LyricsTypeDialog::choiceButton(LyricsType type) const
{
    return qobject_cast<QRadioButton *>(m_choices->button(static_cast<int>(type)));
}

// The reset changes the project and not just the buttons. showSetting() has to follow it, or the
// buttons would still show the old setting.
void LyricsTypeDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    ResetLyricsTypeChoice(m_project.settings);
    showSetting();
}

// The button is used without a null check, so LyricsTypes() must contain whatever type
// LyricsTypeOf() returns.
void LyricsTypeDialog::showSetting() { choiceButton(LyricsTypeOf(m_project.settings))->setChecked(true); }

// showSetting() has checked a button and the exclusive group keeps one checked, so checkedId() is
// the number of a type and not -1.
void LyricsTypeDialog::confirm()
{
    ChooseLyricsType(m_project.settings, static_cast<LyricsType>(m_choices->checkedId()));
    accept();
}

}  // namespace album
