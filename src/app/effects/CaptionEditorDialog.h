#pragma once

#include "app/common/TextStylePicker.h"
#include "app/frame/SkinnedDialog.h"

#include "core/effects/CaptionEditing.h"
#include "core/effects/CaptionPreview.h"
#include "core/project/Table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace album {

class CaptionPreviewArea;
class CaptionTableView;
class Notifier;
class Project;
class ProjectTableModel;

// "文字特效": the caption editor. The inputs on the right choose a caption's
// text, start time, motion, colour, font, size and styles; the live sample in
// the preview area shows it as typed. "添加特效" checks and appends it to the
// editor's own caption table, which the list below shows and which dragging
// reorders. "全部预览" / "单个预览" play the captions in the 513 x 289 preview
// area on the preview clock until every caption that started has left it
// (or "停止预览"); meanwhile the inputs are disabled.
//
// The dialog lives as long as the main window and keeps its captions between
// openings; the one who opens it copies them into the project when it closes.
class CaptionEditorDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // The preview tick: every tickMs, and each tick pauses waitMs before its
    // step, so a preview runs at most 1000 / (tickMs + waitMs) ticks a second.
    struct Timings {
        int tickMs = 1;
        int waitMs = 50;
    };

    CaptionEditorDialog(Project &project, Notifier &notifier, QWidget *parent = nullptr);
    ~CaptionEditorDialog() override;

    void setTimings(Timings timings);
    Timings timings() const { return m_timings; }

    // Opening: the pickers are filled again, the motion paths follow the
    // preview area's size, and every input is back at its default except
    // bold, italic and underline.
    void prepareToOpen();

    // The editor's caption table (its ListView_Label).
    const Table &captions() const { return m_captions; }
    // The motion paths of this opening (ListView_texiao_name).
    const Table &motionPaths() const { return m_motionPaths; }
    const CaptionPreview &preview() const { return m_preview; }
    // The caption the inputs describe now.
    CaptionInput input() const;

    QLineEdit *textEdit() const { return m_text; }
    QComboBox *minutePicker() const { return m_minute; }
    QComboBox *secondPicker() const { return m_second; }
    QComboBox *motionPicker() const { return m_motion; }
    QComboBox *colourPicker() const { return m_style.colour; }
    QComboBox *fontPicker() const { return m_style.font; }
    QComboBox *sizePicker() const { return m_style.size; }
    QCheckBox *boldBox() const { return m_style.flags.bold; }
    QCheckBox *italicBox() const { return m_style.flags.italic; }
    QCheckBox *underlineBox() const { return m_style.flags.underline; }
    enum class DefaultButton { Motion, Colour, Font, Size, Styles };
    QPushButton *defaultButton(DefaultButton which) const;
    QPushButton *addButton() const { return m_add; }
    QPushButton *previewOneButton() const { return m_previewOne; }
    QPushButton *previewAllButton() const { return m_previewAll; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *deleteAllButton() const { return m_deleteAll; }
    QPushButton *backButton() const { return m_back; }
    CaptionTableView *list() const { return m_list; }
    CaptionPreviewArea *previewArea() const { return m_area; }
    QLabel *sample() const;
    QLabel *clockLabel() const { return m_clock; }
    QTimer *previewTimer() const { return m_timer; }

    // The inputs and commands that a running preview disables.
    QList<QWidget *> editingWidgets() const;

Q_SIGNALS:
    // One preview tick has run (the preview may have stopped with it).
    void previewTicked();

public Q_SLOTS:
    void done(int result) override;

private:
    void buildInputs();
    void arrange();
    void updateSample();
    void refreshList();
    void addCaption();
    void deleteSelected();
    void deleteAll();
    void startPreview(CaptionPreview::Mode mode);
    void tick();
    void stopPreview();
    void endPreview();
    void setEditing(bool editing);
    void applyInput(const CaptionInput &input);

    Project &m_project;
    Notifier &m_notifier;
    Timings m_timings;
    Table m_captions;
    Table m_motionPaths;
    Table m_listRows;  // the visible list: CaptionListView(m_captions)
    CaptionPreview m_preview;

    QLineEdit *m_text = nullptr;
    QComboBox *m_minute = nullptr;
    QComboBox *m_second = nullptr;
    QComboBox *m_motion = nullptr;
    TextStyleBoxes m_style;
    QPushButton *m_defaults[5] = {};
    QPushButton *m_add = nullptr;
    QPushButton *m_previewOne = nullptr;
    QPushButton *m_previewAll = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_deleteAll = nullptr;
    QPushButton *m_back = nullptr;
    QLabel *m_clock = nullptr;
    QLabel *m_clockCaption = nullptr;
    QLabel *m_listCaption = nullptr;
    CaptionPreviewArea *m_area = nullptr;
    CaptionTableView *m_list = nullptr;
    ProjectTableModel *m_listModel = nullptr;
    QTimer *m_timer = nullptr;
};

}  // namespace album
