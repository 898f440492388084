#pragma once

#include "app/frame/SkinnedDialog.h"

class QCheckBox;
class QRadioButton;

namespace album {

class Project;
struct AlbumLengthChoices;

// "相册时长" (TForm2): whether the album is as long as its photos or its
// music, and the two ways of filling missing frames. Every change takes
// effect at once; there is no confirm button, the close mark closes it.
// With no songs in the album it opens at its defaults.
class AlbumLengthDialog : public SkinnedDialog {
    Q_OBJECT
public:
    AlbumLengthDialog(Project &project, AlbumLengthChoices &choices, QWidget *parent = nullptr);

    QRadioButton *followPhotosButton() const { return m_followPhotos; }
    QRadioButton *followMusicButton() const { return m_followMusic; }
    QCheckBox *loopMusicBox() const { return m_loopMusic; }
    QCheckBox *loopPicturesBox() const { return m_loopPictures; }

Q_SIGNALS:
    // A choice changed (the album length setting may have changed with it).
    void changed();

private:
    void showChoices();

    Project &m_project;
    AlbumLengthChoices &m_choices;
    QRadioButton *m_followPhotos;
    QRadioButton *m_followMusic;
    QCheckBox *m_loopMusic;
    QCheckBox *m_loopPictures;
};

}  // namespace album
