#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace album::convert {

// The command line, as the Lite edition's transcoding batch line writes it:
//   convert090990 -i IN -s W*H OUT -y
struct ConvertOptions {
    QString input;
    QString output;
    QSize size;
    bool overwrite = false;  // -y
    bool help = false;       // -h or --help
};

// Reads the arguments (without the program name). False with a message for
// a missing or unknown argument or a size that is not W*H.
bool ParseConvertOptions(const QStringList &arguments, ConvertOptions *options, QString *error);

// "W*H" or "WxH" with even sides from 16 to 4096; an invalid size otherwise.
QSize ParseFrameSize(const QString &text);

// The usage line.
QString ConvertUsage();

}  // namespace album::convert
