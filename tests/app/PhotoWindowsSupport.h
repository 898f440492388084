#pragma once

#include "WindowTestSupport.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>

namespace album::test {

// Imports `count` generated photos into the fixture's album through "添加相片".
void importPhotos(MainWindowFixture &f, int count);

// Every file below `root` with its contents and modification time.
struct FileMark {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileMark &other) const = default;
};
std::map<QString, FileMark> filesBelow(const QString &root);

}  // namespace album::test
