// albumstudio-template: the template author's tool.
//
//   albumstudio-template pack SOURCE PACKAGE
//   albumstudio-template unpack PACKAGE OUT
//   albumstudio-template info PACKAGE
//   albumstudio-template render MOVIE_OR_PACKAGE --frame N [--size WxH] [--pictures DIR] -o OUT.png
//   albumstudio-template sheet [--program-folder DIR] -o OUT.png

#include "ContactSheet.h"
#include "InfoCommand.h"
#include "PackageCommands.h"
#include "RenderCommand.h"
#include "ToolFailure.h"
#include "core/platform/LibraryMessages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <memory>

using namespace album::tool;

namespace {

// Has to be kept in step by hand with the commands in run, the options in parseRender, the default
// size in RenderRequest and the exit codes in ToolFailure.h.
const char kHelp[] =
    "Usage: albumstudio-template COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  pack SOURCE PACKAGE      wrap a movie (JSON) or parameter text (INI) into a\n"
    "                           template package; the source must carry the marker\n"
    "  unpack PACKAGE OUT       write the movie or parameter text of a package\n"
    "  info PACKAGE             describe a package (or a plain movie or parameter text):\n"
    "                           parameters, classification and slots, or frames,\n"
    "                           size and pictures\n"
    "  render MOVIE_OR_PACKAGE --frame N [--size WxH] [--pictures DIR] -o OUT.png\n"
    "                           render one frame; DIR holds picture_0.rar (the\n"
    "                           hand-over picture) and picture_1.rar, picture_2.rar, ...\n"
    "                           (the slot pictures); the size defaults to 1920x1080\n"
    "  sheet [--program-folder DIR] -o OUT.png\n"
    "                           render every installed template at its first, middle\n"
    "                           and last frame into one contact sheet; DIR defaults\n"
    "                           to the folder of this tool\n"
    "  --help                   show this text\n"
    "\n"
    "Exit codes: 0 done, 1 a file could not be read, written or understood,\n"
    "2 wrong command line.\n";

// Hands the list back unchanged once its length is right, which is what lets run index args[0] and
// args[1] without further checks.
QStringList positionalArguments(const QStringList &args, int expected, const QString &command)
{
    if (args.size() != expected)
        throw ToolFailure{QStringLiteral("%1 takes %2 arguments; see --help").arg(command).arg(expected), kExitUsage};
    return args;
}

// Takes "--name value" (or "-o value") out of `args`.
QString takeOption(QStringList &args, const QStringList &names, bool &found)
{
    // Name and value are both removed, so what is left after all options are taken are the
    // positional arguments. Only the first occurrence is taken; a repeated option stays in the
    // list and fails the caller's later count check.
    for (qsizetype n = 0; n < args.size(); ++n) {
        if (!names.contains(args[n]))
            continue;
        if (n + 1 >= args.size())
            throw ToolFailure{QStringLiteral("%1 needs a value").arg(args[n]), kExitUsage};
        // The next argument is taken as it stands, even with a leading dash. "--frame -1"
        // therefore parses, and the frame range check refuses it later.
        const QString value = args[n + 1];
        args.remove(n, 2);
        found = true;
        return value;
    }
    // An empty result may also be a value given as empty, so callers that care have to look at
    // found.
    found = false;
    return {};
}

// Works on its own copy of the arguments, using them up option by option, so options may stand
// before or after the movie. From "clip.json --size 640x360 -o a.png --frame 10", taking frame,
// size and output in turn leaves just "clip.json".
RenderRequest parseRender(QStringList args)
{
    RenderRequest request;
    bool found = false;
    const QString frame = takeOption(args, {QStringLiteral("--frame")}, found);
    bool numeric = false;
    // A missing option gives an empty string, which also fails to convert; both cases end in the
    // same message.
    request.frame = frame.toInt(&numeric);
    if (!found || !numeric)
        throw ToolFailure{QStringLiteral("render needs --frame N with a whole number N"), kExitUsage};
    const QString size = takeOption(args, {QStringLiteral("--size")}, found);
    if (found) {
        // At most five digits per side keeps toInt from overflowing. "0x100" fits the pattern and
        // is turned away by the range check.
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const QRegularExpressionMatch match = pattern.match(size);
        // When nothing matched, the captures are empty and become 0, so reading them before
        // hasMatch is tested does no harm.
        const int w = match.captured(1).toInt(), h = match.captured(2).toInt();
        if (!match.hasMatch() || w < 1 || h < 1 || w > 8192 || h > 8192)
            throw ToolFailure{QStringLiteral("--size %1: expected WxH between 1x1 and 8192x8192").arg(size), kExitUsage};
        request.size = QSize(w, h);
    }
    // found is not looked at here because the option may be left out; an empty folder name makes
    // renderCommand skip the copying.
    request.pictures = takeOption(args, {QStringLiteral("--pictures")}, found);
    request.output = takeOption(args, {QStringLiteral("-o"), QStringLiteral("--output")}, found);
    if (!found)
        throw ToolFailure{QStringLiteral("render needs -o OUT.png"), kExitUsage};
    // Unknown or misspelt options are still in the list at this point, so they are caught here as
    // surplus arguments.
    if (args.size() != 1)
        throw ToolFailure{QStringLiteral("render takes one movie or package; see --help"), kExitUsage};
    request.movie = args.first();
    return request;
}

// Picks the command from the first argument, with the program name already removed. It returns an
// exit code for help and for finished commands; failures leave as ToolFailure and are turned into
// an exit code by main.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // Help that was asked for is normal output with exit code 0; a call without arguments prints
    // the same text to the error stream and counts as a usage error.
    if (arguments.isEmpty() || arguments.first() == QLatin1String("--help") || arguments.first() == QLatin1String("-h")) {
        (arguments.isEmpty() ? err : out) << kHelp;
        return arguments.isEmpty() ? kExitUsage : kExitOk;
    }
    const QString command = arguments.first();
    QStringList args = arguments.mid(1);
    // "--help" anywhere after the command wins over the command itself, so nothing is read or
    // written.
    if (args.contains(QLatin1String("--help"))) {
        out << kHelp;
        return kExitOk;
    }
    if (command == QLatin1String("pack")) {
        args = positionalArguments(args, 2, command);
        packCommand(args[0], args[1], out);
    } else if (command == QLatin1String("unpack")) {
        args = positionalArguments(args, 2, command);
        unpackCommand(args[0], args[1], out);
    } else if (command == QLatin1String("info")) {
        args = positionalArguments(args, 1, command);
        infoCommand(args[0], out);
    } else if (command == QLatin1String("render")) {
        renderCommand(parseRender(args), out, err);
    } else if (command == QLatin1String("sheet")) {
        bool found = false;
        QString folder = takeOption(args, {QStringLiteral("--program-folder")}, found);
        // found must be tested before the next takeOption call overwrites it. The default folder
        // relies on the application object that main has already created.
        if (!found)
            folder = QCoreApplication::applicationDirPath();
        const QString output = takeOption(args, {QStringLiteral("-o"), QStringLiteral("--output")}, found);
        // sheet has no positional arguments, so anything left over is an error.
        if (!found || !args.isEmpty())
            throw ToolFailure{QStringLiteral("sheet needs -o OUT.png; see --help"), kExitUsage};
        contactSheetCommand(folder, output, out, err);
    } else {
        throw ToolFailure{QStringLiteral("unknown command \"%1\"; see --help").arg(command), kExitUsage};
    }
    return kExitOk;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Rendering needs no screen.
    // Only rendering needs the picture side of Qt, and it needs no screen.
    const bool renders = argc > 1 && (qstrcmp(argv[1], "render") == 0 || qstrcmp(argv[1], "sheet") == 0);
    // Has to happen before QGuiApplication is constructed, since that is when Qt picks its
    // platform plugin. A platform already set in the environment is kept.
    if (renders && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // FFmpeg and Qt do not write on our terminal.
    album::RouteLibraryMessages();
    // The choice rests on the raw argv because the argument list used by run is only available
    // from the application object made here.
    std::unique_ptr<QCoreApplication> app =
        renders ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // The player's own log repeats what the commands report as warnings.
    QLoggingCategory::setFilterRules(QStringLiteral("album.player*=false"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        return run(app->arguments().mid(1), out, err);
    } catch (const ToolFailure &failure) {
        // The two streams are buffered separately; flushing out first puts partial output, such as
        // the first line of info, ahead of the error message.
        out.flush();
        err << "albumstudio-template: " << failure.message << '\n';
        return failure.exitCode;
    }
}
