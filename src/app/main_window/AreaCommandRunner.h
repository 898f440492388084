#pragma once

#include "core/workspace/MainCommands.h"

#include <QObject>

namespace album {

class TForm1;

// Runs the small buttons and popup menu entries of the three content areas,
// and a double click on one of their rows.
class AreaCommandRunner : public QObject {
    Q_OBJECT
public:
    explicit AreaCommandRunner(TForm1 &window) : m_window(window) {}

    void run(ContentArea area, AreaCommand command);
    void rowActivated(ContentArea area, int row);
    // The pointer left the area's row zone: any row drag of the area ends.
    void endRowDrag(ContentArea area);

private:
    int selectedRow(ContentArea area) const;
    void runPhotoCommand(AreaCommand command);
    void runMusicLyricsCommand(ContentArea area, AreaCommand command);

    TForm1 &m_window;
};

}  // namespace album
