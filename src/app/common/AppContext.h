#pragma once

#include "app/common/MainWindowTimings.h"
#include "app/common/WindowAreas.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"
#include "core/workspace/MainWindowState.h"

class QWidget;

namespace album {

class DesktopServices;
class FileChooser;

// What the commands and windows of the areas work with: the running
// program's project, the way to tell and ask the user, the timings, and the
// narrow view of the main window they need (its areas and refresh). The
// main window owns one and hands it out, so that no area depends on the
// main window itself.
class AppContext {
public:
    AppContext(Project &project, Notifier &notifier, FileChooser &files, DesktopServices &desktop,
               MainWindowState &state, const MainWindowTimings &timings, QWidget &window, WindowAreas &areas)
        : m_project(project),
          m_notifier(notifier),
          m_files(files),
          m_desktop(desktop),
          m_state(state),
          m_timings(timings),
          m_window(window),
          m_areas(areas)
    {
    }

    Project &project() const { return m_project; }
    Edition edition() const { return m_project.edition(); }
    Notifier &notifier() const { return m_notifier; }
    FileChooser &files() const { return m_files; }
    DesktopServices &desktop() const { return m_desktop; }
    // The main window's state shared with the areas (selection, current area, wizard step).
    MainWindowState &state() const { return m_state; }
    const MainWindowTimings &timings() const { return m_timings; }
    // The window the commands' dialogs open over.
    QWidget &window() const { return m_window; }
    WindowAreas &areas() const { return m_areas; }
    void refreshAreas() const { m_areas.refreshAreas(); }

private:
    Project &m_project;
    Notifier &m_notifier;
    FileChooser &m_files;
    DesktopServices &m_desktop;
    MainWindowState &m_state;
    const MainWindowTimings &m_timings;
    QWidget &m_window;
    WindowAreas &m_areas;
};

}  // namespace album
