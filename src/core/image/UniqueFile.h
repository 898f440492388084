#pragma once

#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>

namespace album {

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// A C stdio stream that is closed when it goes.
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens `path` with fopen `mode`; empty when it cannot be opened.
inline UniqueFile OpenFile(const QString &path, const char *mode)
{
    return UniqueFile(std::fopen(QFile::encodeName(path).constData(), mode));
}

}  // namespace album
