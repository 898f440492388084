#pragma once

#include "core/workspace/MainCommands.h"

namespace album {

class TForm1;

// Runs the main window's commands and bottom-bar labels: checks a command's
// precondition and opens the window of the subsystem that does the work.
class MainCommandRunner {
public:
    explicit MainCommandRunner(TForm1 &window) : m_window(window) {}

    void run(MainCommand command);
    void runBottomLabel(BottomLabel label);

private:
    // "没有添加相片文件！" when the album has no photos.
    bool photosPresent();
    void openHelp(const QString &section = {});

    TForm1 &m_window;
};

}  // namespace album
