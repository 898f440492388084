#pragma once

#include "app/photos/TemplatePreviewCommand.h"

#include "app/frame/SkinnedDialog.h"

#include "core/templates/preview/TemplatePreviewSession.h"

class QLabel;
class QPushButton;
class QTimer;

namespace album {

class Notifier;
class Project;

// "相片使用效果预览" (TForm34): plays the template instance of one photo as
// production would, frame by frame into an 800 × 450 picture beside the
// photo's details, then hands over to the closing movie. It prepares and
// starts by itself once shown; "播放" starts again, "停止" stops and hides the
// picture, "返回" (and Escape, and the close mark) stops, removes the
// preview's files and closes. A movie that cannot be used closes the
// window with a message naming it.
class TemplatePreviewWindow : public SkinnedDialog {
    Q_OBJECT
public:
    TemplatePreviewWindow(Project &project, Notifier &notifier, int row, TemplatePreviewTimings timings = {},
                          QWidget *parent = nullptr);
    ~TemplatePreviewWindow() override;

    const TemplatePreviewSession &session() const { return m_session; }
    // The frames shown so far.
    int framesShown() const { return m_framesShown; }
    // The interval the frames are stepped at.
    int frameInterval() const;

    QWidget *stage() const { return m_stage; }
    QLabel *picture() const { return m_picture; }
    const QList<QLabel *> &detailLabels() const { return m_details; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *returnButton() const { return m_return; }
    QTimer *prepareTimer() const { return m_prepareTimer; }
    QTimer *stepTimer() const { return m_stepTimer; }

public Q_SLOTS:
    // "播放".
    void play();
    // "停止".
    void stop();
    // "返回".
    void leave();
    void reject() override;

Q_SIGNALS:
    // A frame shows: of the closing movie or of the template, and its number.
    void frameShown(bool closing, int frame);
    // The closing movie's last frame shows.
    void ended();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void prepare();
    void step();
    void failed();

    Project &m_project;
    Notifier &m_notifier;
    TemplatePreviewTimings m_timings;
    TemplatePreviewSession m_session;
    bool m_started = false;
    bool m_closing = false;
    int m_framesShown = 0;

    QWidget *m_stage = nullptr;     // the player area: black while no picture shows
    QLabel *m_picture = nullptr;    // Image1
    QList<QLabel *> m_details;
    QPushButton *m_play = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_return = nullptr;
    QTimer *m_prepareTimer;
    QTimer *m_stepTimer;
};

}  // namespace album
