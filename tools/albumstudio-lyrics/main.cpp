// albumstudio-lyrics: shows how the program reads a lyrics file.
//
//   albumstudio-lyrics FILE.lrc    the timeline, one entry a line
//   albumstudio-lyrics FILE.ksc    the karaoke lines with their keys and units

#include "LyricsListing.h"
#include "core/platform/LibraryMessages.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

namespace {

const char kHelp[] =
    "Usage: albumstudio-lyrics FILE\n"
    "\n"
    "Reads FILE exactly as the program does and lists what it read.\n"
    "\n"
    "  FILE.lrc   LRC lyrics: the timeline in its order, one entry a line:\n"
    "             time TAB text. The first entry is always 00:00 with no text;\n"
    "             ID tags (ti, ar, al, by) come last.\n"
    "  FILE.ksc   karaoke script: one line per karaoke.add line:\n"
    "             appear key TAB roll key TAB hide key TAB A or B TAB shown text,\n"
    "             then one line per unit: TAB unit TAB frames TAB width TAB step\n"
    "             (frames at 25 per second; widths in pixels on a 1920x1080\n"
    "             frame in the style of a newly imported script).\n"
    "             Lines that cannot be read are named on standard error.\n"
    "\n"
    "Text may be UTF-8, UTF-16 with a byte-order mark, or GBK.\n"
    "\n"
    "Exit codes: 0 done, 1 the file could not be read, 2 wrong command line.\n";

}  // namespace

int main(int argc, char *argv[])
{
    // Karaoke widths are measured with fonts, which need the picture side of
    // Qt but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // FFmpeg and Qt do not write on our terminal.
    album::RouteLibraryMessages();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QStringList arguments = app.arguments().mid(1);
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        out << kHelp;
        return 0;
    }
    if (arguments.size() != 1) {
        err << kHelp;
        return 2;
    }

    const QString path = arguments.first();
    const QString suffix = QFileInfo(path).suffix().toLower();
    QString error;
    if (suffix == QLatin1String("lrc")) {
        error = album::tool::listLrcFile(path, out);
    } else if (suffix == QLatin1String("ksc")) {
        error = album::tool::listKscFile(path, out, err);
    } else {
        err << "albumstudio-lyrics: " << path << ": not an .lrc or .ksc file; see --help\n";
        return 2;
    }
    if (!error.isEmpty()) {
        out.flush();
        err << "albumstudio-lyrics: " << error << '\n';
        return 1;
    }
    return 0;
}
