/*
 * Builds one exclusive row of radio buttons for each setting group that the project's edition
 * offers, and writes a choice into the project's settings as soon as a button is switched on. The
 * constructor creates the groups first, through addGroup, which files each box and its button
 * group under the setting's integer value; the layout code then fetches the boxes back from that
 * hash. The same two hashes answer later lookups, so a setting without a group comes back as null.
 */
#include "app/production/OtherSettingsDialog.h"

#include "core/project/Project.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace album {

namespace {

// The album format leaves the switch and takes the last return, so a value is returned on every
// path without a default label that would silence the compiler's warning about a missing
// enumerator.
QString groupObjectName(OtherSetting setting)
{
    switch (setting) {
    case OtherSetting::TelevisionSystem:
        return QStringLiteral("suiGroupBox_zhishi");
    case OtherSetting::PictureQuality:
        return QStringLiteral("suiGroupBox_huazhi");
    case OtherSetting::LandscapeCrop:
        return QStringLiteral("suiGroupBox_hengzhaopian");
    case OtherSetting::PortraitCrop:
        return QStringLiteral("suiGroupBox_shuzhaopian");
    case OtherSetting::TextOutline:
        return QStringLiteral("suiGroupBox_wenzimiaobian");
    case OtherSetting::AlbumFormat:
        break;
    }
    return QStringLiteral("suiGroupBox_xiangcegeshi");
}

QString optionObjectName(OtherSetting setting, int index)
{
    // The row is picked by the setting's integer value and the column by the option's index, so
    // the rows must stand in the order of the enum and the index must be 0 or 1. Setting value 0
    // with index 1 gives "suiRadioButton_NTSC".
    static constexpr const char *names[6][2] = {
        {"suiRadioButton_PAL", "suiRadioButton_NTSC"},
        {"suiRadioButton_yiban_huazhi", "suiRadioButton_gaoqing_huazhi"},
        {"suiRadioButton_hengzhaopian_quanping", "suiRadioButton_hengzhaopian_moren"},
        {"suiRadioButton_shuzhaopian_jubufangda", "suiRadioButton_shuzhaopian_moren"},
        {"suiRadioButton_wenzi_miaobian", "suiRadioButton_wenzi_wu_miaobian"},
        {"suiRadioButton_DVD_shipin", "suiRadioButton_MP4_shipin"},
    };
    return QLatin1String(names[static_cast<int>(setting)][index]);
}

// The Lite dialog is taller by the album format group.
QSize dialogSize(Edition edition) { return {620, edition == Edition::Lite ? 506 : 420}; }

}  // namespace

OtherSettingsDialog::OtherSettingsDialog(Project &project, QWidget *parent)
    : SkinnedDialog(QStringLiteral("其它设置"), dialogSize(project.edition()), parent),
      m_project(project),
      m_close(new QPushButton(QStringLiteral("关闭"), body()))
{
    setObjectName(QStringLiteral("TForm17"));
    // The groups must exist before the layout below is built, because group() finds only what
    // addGroup has stored.
    for (const OtherSettingGroup &group : OtherSettingGroups(project.edition()))
        addGroup(group);

    m_close->setObjectName(QStringLiteral("suiButton_guanbi"));
    m_close->setFixedSize(110, 32);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto *topRow = new QHBoxLayout;
    topRow->setSpacing(20);
    topRow->addWidget(group(OtherSetting::TelevisionSystem));
    topRow->addWidget(group(OtherSetting::PictureQuality));
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_close);
    closeRow->addStretch();

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(16);
    layout->addLayout(topRow);
    layout->addWidget(group(OtherSetting::LandscapeCrop));
    layout->addWidget(group(OtherSetting::PortraitCrop));
    layout->addWidget(group(OtherSetting::TextOutline));
    // In an edition without the album format the lookup gives null, and the row is left out of the
    // layout.
    if (QGroupBox *format = group(OtherSetting::AlbumFormat))
        layout->addWidget(format);
    layout->addStretch(1);
    layout->addLayout(closeRow);
}

void OtherSettingsDialog::addGroup(const OtherSettingGroup &group)
{
    auto *box = new QGroupBox(group.title, body());
    box->setObjectName(groupObjectName(group.setting));
    // The button group belongs to the box and the box to the body, so the hashes hold plain
    // pointers that they do not own.
    auto *buttons = new QButtonGroup(box);
    buttons->setExclusive(true);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(18, 12, 18, 12);
    row->setSpacing(30);
    const int current = OtherSettingOptionIndex(m_project.settings, group.setting);
    for (int i = 0; i < int(group.options.size()); ++i) {
        auto *radio = new QRadioButton(group.options[i].text, box);
        radio->setObjectName(optionObjectName(group.setting, i));
        radio->setChecked(i == current);
        buttons->addButton(radio, i);
        row->addWidget(radio);
    }
    row->addStretch(1);
    // Connected after the current value is shown, so opening writes nothing.
    const OtherSetting setting = group.setting;
    // Changing the pair from option 0 to option 1 emits (0, false) and (1, true); acting on the
    // checked one writes the setting once. The id is the option's index, given by addButton. The
    // setting is captured by value because `group` is a reference that may be gone when the user
    // clicks.
    connect(buttons, &QButtonGroup::idToggled, this, [this, setting](int id, bool checked) {
        if (checked)
            ChooseOtherSetting(m_project.settings, setting, id);
    });
    m_groups.insert(static_cast<int>(group.setting), box);
    m_options.insert(static_cast<int>(group.setting), buttons);
}

QGroupBox *OtherSettingsDialog::group(OtherSetting setting) const { return m_groups.value(static_cast<int>(setting)); }

QRadioButton *OtherSettingsDialog::option(OtherSetting setting, int index) const
{
    // A missing key yields a null button group, and an index without a button yields null from
    // button(), so callers must be ready for null in both cases.
    const QButtonGroup *buttons = m_options.value(static_cast<int>(setting));
    return buttons ? qobject_cast<QRadioButton *>(buttons->button(index)) : nullptr;
}

}  // namespace album
