#pragma once

#include "app/frame/HintWindow.h"

namespace album {

// Timer intervals of the main window and of the jobs its commands start;
// tests shorten them.
struct MainWindowTimings {
    int statusTickMs = 50;      // information column, preview switch, help line
    int pointerTrackerMs = 16;  // information windows and row drags follow the pointer
    HintWindow::Timings hint;
    int productionStartMs = 1000;    // the production window's start step
    int transcodingStartMs = 10000;  // before the converter starts (Lite)
    int autosaveIntervalMs = 60000;  // changes stay unwritten at most this long
    int handOverRetryMs = 250;       // files handed over wait this long while a window is busy
};

}  // namespace album
