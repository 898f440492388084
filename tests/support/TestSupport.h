#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace album::test {

// A fresh program folder for one test, removed afterwards. path() ends in "/".
class ProgramFolderFixture {
public:
    ProgramFolderFixture();
    QString path() const;
    QString at(const QString &relative) const { return path() + relative; }

private:
    QTemporaryDir m_dir;
};

// Writes `bytes` to `path`, creating its parent folders.
void writeFile(const QString &path, const QByteArray &bytes = QByteArray("x"));
// The whole file, or nothing when it cannot be read.
QByteArray readBytes(const QString &path);
// Every file and folder below `root`, as sorted relative paths (folders end in "/").
QStringList listTree(const QString &root);
// The folder that holds the built programs and tools.
QString builtProgramFolder();
// The source tree's root.
QString sourceFolder();

// What a program of the program folder did when run to its end.
struct ProgramRun {
    int exitCode = -1;  // -1: did not start, crashed or timed out
    QString out;
    QString err;
};
// Runs `name` from the built program folder with `arguments`.
ProgramRun runBuiltProgram(const QString &name, const QStringList &arguments, int timeoutMs = 300000);

// Pixels of `area` where two pictures of the same size differ clearly (by
// more than 48 in a colour channel), as decoded album pictures of two runs
// differ where one has an overlay. When `kind` is given, `ofKind` counts the
// differing pixels of `first` it accepts.
int differingPixels(const QImage &first, const QImage &second, const QRect &area,
                    bool (*kind)(QRgb) = nullptr, int *ofKind = nullptr);

// A horizontal gradient in red and a vertical one in green, so every
// position has its own colour and a misplaced cut shows.
QImage positionColours(int width, int height);

}  // namespace album::test

#include <ostream>

// Readable QString output in test failures.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
