#pragma once

#include <QWidget>

namespace album {

class KaraokePreviewRows;

// The karaoke settings' preview panel: 800 x 450, black, with the two
// karaoke rows drawn as the album draws them.
class KaraokePanel : public QWidget {
    Q_OBJECT
public:
    explicit KaraokePanel(const KaraokePreviewRows &rows, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const KaraokePreviewRows &m_rows;
};

}  // namespace album
