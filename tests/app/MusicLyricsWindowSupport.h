#pragma once

#include "WindowTestSupport.h"

#include "core/workspace/MainCommands.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

class QDialog;

namespace album {
class ConfirmDialog;
class GridTile;
class MusicLyricsTileGrid;
class Table;
}  // namespace album

namespace album::test {

// Adds songs (or lyrics files) through "添加音乐" ("添加歌词"): copies of the
// sample "yinyuegeci/甜蜜蜜.mp3" (".lrc") under the given names, so that each
// row and tile picture carries a name of its own.
void addSongs(MainWindowFixture &f, const QStringList &names);
void addLyrics(MainWindowFixture &f, const QStringList &names);

MusicLyricsTileGrid *tileGrid(TForm1 &window, ContentArea area);

// The pointer onto a tile (cursor and a move event), a click on it, a press
// or release at a point of it.
void hoverTile(GridTile *tile, QPoint pos = QPoint(75, 75));
void clickTile(GridTile *tile, Qt::MouseButton button = Qt::LeftButton);
// Selects `row` of the area's list view with a click.
void clickListRow(TForm1 &window, ContentArea area, int row);
// Clicks the area's button with `caption` ("绑定", "删除", ...).
void clickAreaButton(TForm1 &window, ContentArea area, const QString &caption);

// What a confirmation window showed.
struct ConfirmationSeen {
    QString name;     // object name
    QString caption;  // window caption
    QString question;
    QString acceptText;
    QString cancelText;
};
// Answers every ConfirmDialog with its accept (or its cancel) button and
// records it in `seen`; any other dialog is rejected and recorded as its
// object name.
ModalAnswerer::Handler answerConfirmations(bool accept, QList<ConfirmationSeen> &seen);

// One column of a table, all rows.
QStringList columnOf(const Table &table, int column);

}  // namespace album::test
