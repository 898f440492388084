/*
 * Edits the caller's AlbumLengthChoices and the project's settings through two exclusive radio
 * buttons and two check boxes. A toggle writes straight into those references and then emits
 * changed(), so there is nothing to undo on closing. showChoices() carries values the other way,
 * from the choices to the widgets. Both references must outlive the dialog.
 */
#include "app/music_lyrics/AlbumLengthDialog.h"

#include "core/music_lyrics/style/AlbumLength.h"
#include "core/project/Project.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace album {

AlbumLengthDialog::AlbumLengthDialog(Project &project, AlbumLengthChoices &choices, QWidget *parent)
    : SkinnedDialog(QStringLiteral("相册时长"), QSize(380, 220), parent),
      m_project(project),
      m_choices(choices),
      m_followPhotos(new QRadioButton(QStringLiteral("以相片时间长度为准"), body())),
      m_followMusic(new QRadioButton(QStringLiteral("以音乐时间长度为准"), body())),
      m_loopMusic(new QCheckBox(QStringLiteral("以音乐循环播放补充帧频"), body())),
      m_loopPictures(new QCheckBox(QStringLiteral("以画面循环播放补充帧频"), body()))
{
    setObjectName(QStringLiteral("TForm2"));
    m_followPhotos->setObjectName(QStringLiteral("suiRadioButton_xiangpian"));
    m_followMusic->setObjectName(QStringLiteral("suiRadioButton_yinyue"));
    m_loopMusic->setObjectName(QStringLiteral("suiCheckBox_yinyue_xunhuan"));
    m_loopPictures->setObjectName(QStringLiteral("suiCheckBox_huamian_xunhuan"));
    auto *pair = new QButtonGroup(this);
    pair->addButton(m_followPhotos);
    pair->addButton(m_followMusic);

    connect(m_followPhotos, &QRadioButton::toggled, this, [this](bool on) {
        // Switching sides toggles both radio buttons; ignoring the one going off gives one update
        // and one changed() per switch.
        if (!on)
            return;
        ChooseFollowPhotos(m_project.settings, m_choices);
        // ChooseFollowPhotos() is handed the choices as well, so the widgets are reread from them
        // before listeners hear of the change.
        showChoices();
        Q_EMIT changed();
    });
    connect(m_followMusic, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        ChooseFollowMusic(m_choices);
        Q_EMIT changed();
    });
    connect(m_loopMusic, &QCheckBox::toggled, this, [this](bool on) {
        m_choices.loopMusic = on;
        Q_EMIT changed();
    });
    connect(m_loopPictures, &QCheckBox::toggled, this, [this](bool on) {
        m_choices.loopPictures = on;
        Q_EMIT changed();
    });

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(40, 18, 40, 22);
    layout->setSpacing(12);
    for (QWidget *choice : {static_cast<QWidget *>(m_followPhotos), static_cast<QWidget *>(m_followMusic),
                            static_cast<QWidget *>(m_loopMusic), static_cast<QWidget *>(m_loopPictures)})
        layout->addWidget(choice);
    layout->addStretch(1);

    // The handlers are already connected here, but showChoices() blocks signals, so opening the
    // dialog emits no changed().
    OpenAlbumLength(m_project, m_choices);
    showChoices();
}

void AlbumLengthDialog::showChoices()
{
    // Without the blockers setChecked() would run the handlers above, which write to m_choices and
    // emit changed() while it is still being shown. Signals come back when the blockers leave
    // scope.
    const QSignalBlocker photos(m_followPhotos);
    const QSignalBlocker music(m_followMusic);
    const QSignalBlocker loopMusic(m_loopMusic);
    const QSignalBlocker loopPictures(m_loopPictures);
    m_followPhotos->setChecked(m_choices.followPhotos);
    m_followMusic->setChecked(m_choices.followMusic);
    m_loopMusic->setChecked(m_choices.loopMusic);
    m_loopPictures->setChecked(m_choices.loopPictures);
}

}  // namespace album
