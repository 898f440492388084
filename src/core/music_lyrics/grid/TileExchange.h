#pragma once

#include <QString>

namespace album {

class Project;
class Table;

// A tile dropped onto another tile of the music or lyrics grid exchanges the
// two rows' places in the album. Everything a row carries moves with it: its
// tile picture, its binding key and bound name, and for lyrics its style.
// The karaoke scripts keep their order. Rows are 0-based; nothing happens
// (false) for the same row twice or a row the table does not have.
bool ExchangeSongs(Project &project, int dragged, int partner);
bool ExchangeLyrics(Project &project, int dragged, int partner);

// The parts of an exchange, for any table with tile pictures named
// prefix + n + extension in `folder` (n = row + 1).
// Exchanges the two pictures with three renames through the temporary name
// prefix + "000" + extension; a missing picture leaves the other one's
// number empty.
void ExchangeTilePictures(const QString &folder, const QString &prefix, const QString &extension, int dragged,
                          int partner);
// Exchanges two complete rows and numbers the rows 1 .. n by position.
bool ExchangeTableRows(Table &table, int dragged, int partner);

}  // namespace album
