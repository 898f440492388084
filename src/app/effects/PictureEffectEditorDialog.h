#pragma once

#include "app/frame/SkinnedDialog.h"

#include "core/effects/Decorations.h"
#include "core/effects/PictureEffectEditing.h"
#include "core/project/Table.h"

#include <QImage>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace album {

class Notifier;
class PictureEffectPreviewArea;
class Project;
class ProjectTableModel;

// "画面特效" (761 x 571): picture effects of the album. The strip at the top
// (ListView_Image_2) shows the shipped decorations; choosing one, or a
// motion, plays it in the preview over a sample picture. The start and end
// time and the motion complete an effect, which "添加特效" checks and appends
// to the editor's working table, shown in the list below (ListView_Image).
// The working table is the project's PictureEffectTable as the editor opens
// and goes back into it when the editor closes, however it closes.
class PictureEffectEditorDialog : public SkinnedDialog {
    Q_OBJECT
public:
    PictureEffectEditorDialog(Project &project, Notifier &notifier, QWidget *parent = nullptr);
    ~PictureEffectEditorDialog() override;

    // The preview's frame interval (40 ms: 25 frames a second).
    void setFrameInterval(int ms);

    const Table &effects() const { return m_effects; }
    // What the inputs describe now.
    PictureEffectInput input() const;

    QListWidget *decorationStrip() const { return m_strip; }
    QComboBox *startMinutePicker() const { return m_startMinute; }
    QComboBox *startSecondPicker() const { return m_startSecond; }
    QComboBox *endMinutePicker() const { return m_endMinute; }
    QComboBox *endSecondPicker() const { return m_endSecond; }
    QComboBox *motionPicker() const { return m_motion; }
    QPushButton *previewButton() const { return m_preview; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *deleteAllButton() const { return m_deleteAll; }
    QPushButton *backButton() const { return m_back; }
    QTableView *list() const { return m_list; }
    PictureEffectPreviewArea *previewArea() const { return m_area; }
    // The selected rows of the list, ascending.
    QList<int> selectedRows() const;

public Q_SLOTS:
    void done(int result) override;

private:
    void build();
    void arrange();
    void playChosen();
    void addEffect();
    void deleteSelected();
    void deleteAll();
    void refreshList();
    QString chosenDecoration() const;

    Project &m_project;
    Notifier &m_notifier;
    QString m_folder;  // the decorations' folder
    QList<Decoration> m_decorations;
    QList<QImage> m_pictures;  // as shipped, one per decoration
    Table m_effects;
    Table m_listRows;  // PictureEffectListView(m_effects)

    QLabel *m_stripCaption = nullptr;
    QListWidget *m_strip = nullptr;
    PictureEffectPreviewArea *m_area = nullptr;
    QComboBox *m_startMinute = nullptr;
    QComboBox *m_startSecond = nullptr;
    QComboBox *m_endMinute = nullptr;
    QComboBox *m_endSecond = nullptr;
    QComboBox *m_motion = nullptr;
    QPushButton *m_preview = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_deleteAll = nullptr;
    QPushButton *m_back = nullptr;
    QLabel *m_listCaption = nullptr;
    QTableView *m_list = nullptr;
    ProjectTableModel *m_listModel = nullptr;
};

}  // namespace album
