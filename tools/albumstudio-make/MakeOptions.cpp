/*
 * Turns the command line of albumstudio-make into a MakeOptions and holds the help text that
 * describes it. Parsing runs in two stages: a loop reads the arguments into a local copy and
 * checks each value by itself, then the rules that span several options are checked, since options
 * may come in any order. The caller's options are written only when both stages succeed; otherwise
 * the first problem found is left in the error text. A request for help skips the second stage.
 */
#include "MakeOptions.h"

#include "core/effects/EffectOptions.h"
#include "core/production/OutputSizeList.h"

namespace {

// The match is exact, capitals included: "--type mp4" fails with: --type: "mp4" is not one of
// DVD|SVCD|VCD|AVI|MP4|XLTP. The error pointer is written without a check and must not be null.
bool oneOf(const QString &value, const QStringList &allowed, const QString &option, QString *error)
{
    if (allowed.contains(value))
        return true;
    *error = option + QStringLiteral(": \"") + value + QStringLiteral("\" is not one of ") + allowed.join(QLatin1Char('|'));
    return false;
}

}  // namespace

// The list must not contain the program's own name, which would be taken for a photo. An option
// with a single value may be repeated and the last one counts; songs, lyrics, scripts, captions,
// effects and photos add up in the order given. On failure *options keeps what it had.
bool ParseMakeOptions(const QStringList &arguments, MakeOptions *options, QString *error)
{
    MakeOptions o;
    // These two are references into o, so setting them also sets the fields that the caller
    // receives.
    bool &sizeGiven = o.sizeGiven;
    bool &codecGiven = o.codecGiven;
    bool filesGiven = false;  // songs, lyrics, scripts, a video, captions or effects
    for (int i = 0; i < arguments.size(); ++i) {
        const QString arg = arguments[i];
        // Fetches the value of the current option and moves i onto it, so the loop goes on behind
        // it. With "--seed 7 a.jpg", i goes from 0 to 1 here and the loop's own step takes it to
        // 2, the photo.
        auto value = [&](QString *out) {
            // Only the end of the list counts as a missing value. The next argument is taken as it
            // stands, even if it begins with a dash.
            if (i + 1 >= arguments.size()) {
                *error = arg + QStringLiteral(" needs a value");
                return false;
            }
            *out = arguments[++i];
            return true;
        };
        QString v;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            // Reading goes on after this, so a wrong option later on still ends in an error
            // instead of the help.
            o.help = true;
        } else if (arg == QLatin1String("--plan")) {
            o.plan = true;
        } else if (arg == QLatin1String("--type")) {
            // The order matters: oneOf runs only once a value was fetched, and whichever of the
            // two fails has already written the error.
            if (!value(&v) || !oneOf(v, {"DVD", "SVCD", "VCD", "AVI", "MP4", "XLTP"}, arg, error))
                return false;
            o.type = v;
            // The flag tells a type that was typed from the default with the same value. With a
            // project that difference decides whether the size, codec and format can be checked
            // here.
            o.typeGiven = true;
        } else if (arg == QLatin1String("--project")) {
            if (!value(&o.project))
                return false;
        } else if (arg == QLatin1String("--codec")) {
            if (!value(&v) || !oneOf(v, {"h264", "h265"}, arg, error))
                return false;
            // oneOf has let only two words through, so whatever is not h265 is h264. The rest of
            // the program gets the name with the dot, not the option word.
            o.codec = v == QLatin1String("h265") ? QStringLiteral("H.265") : QStringLiteral("H.264");
            codecGiven = true;
        } else if (arg == QLatin1String("--system")) {
            if (!value(&v) || !oneOf(v, {"PAL", "NTSC"}, arg, error))
                return false;
            o.system = v;
            o.systemGiven = true;
        } else if (arg == QLatin1String("--quality")) {
            if (!value(&v) || !oneOf(v, {"gaoqing_huazhi", "yiban_huazhi"}, arg, error))
                return false;
            o.quality = v;
            o.qualityGiven = true;
        } else if (arg == QLatin1String("--size")) {
            if (!value(&v))
                return false;
            // Only the form of the text is checked here. Whether the size fits the album type has
            // to wait until after the loop, because --type may follow --size.
            o.size = album::ParseSizeText(v);
            if (!o.size.isValid()) {
                *error = QStringLiteral("--size: \"") + v + QStringLiteral("\" is not WIDTHxHEIGHT");
                return false;
            }
            sizeGiven = true;
        } else if (arg == QLatin1String("--format")) {
            // The allowed formats come from the program's own list. That the album is a picture
            // sequence at all is checked after the loop.
            if (!value(&v) || !oneOf(v, album::PictureFormats(), arg, error))
                return false;
            o.format = v;
            o.formatGiven = true;
        } else if (arg == QLatin1String("--edition")) {
            if (!value(&v) || !oneOf(v, {"lite", "pro"}, arg, error))
                return false;
            o.edition = v == QLatin1String("lite") ? album::Edition::Lite : album::Edition::Professional;
        } else if (arg == QLatin1String("--music")) {
            filesGiven = true;
            if (!value(&v))
                return false;
            // The order is kept because lyrics and scripts belong to songs by position, the first
            // to the first. Their numbers are not compared here.
            o.music << v;
        } else if (arg == QLatin1String("--lyrics")) {
            filesGiven = true;
            if (!value(&v))
                return false;
            o.lyrics << v;
        } else if (arg == QLatin1String("--ksc")) {
            filesGiven = true;
            if (!value(&v))
                return false;
            o.karaoke << v;
        } else if (arg == QLatin1String("--opening-video")) {
            // Like the songs and lyrics, this counts as a file of the album and therefore cannot
            // be combined with --project.
            filesGiven = true;
            if (!value(&o.openingVideo))
                return false;
        } else if (arg == QLatin1String("--seed")) {
            if (!value(&v))
                return false;
            bool ok = false;
            // The number is decimal and must fit an unsigned 32-bit value: 0 to 4294967295 pass,
            // while "-1", "4294967296" and an empty text are refused.
            const uint seed = v.toUInt(&ok);
            if (!ok) {
                *error = QStringLiteral("--seed: \"") + v + QStringLiteral("\" is not a number");
                return false;
            }
            o.seed = seed;
        } else if (arg == QLatin1String("--caption")) {
            filesGiven = true;
            album::CaptionInput caption;
            // No message is added here when the caption cannot be read, so ParseCaptionOption has
            // to fill the error itself. The same holds for ParsePictureEffectOption below.
            if (!value(&v) || !album::ParseCaptionOption(v, &caption, error))
                return false;
            o.captions.push_back(caption);
        } else if (arg == QLatin1String("--effect")) {
            filesGiven = true;
            album::PictureEffectInput effect;
            if (!value(&v) || !album::ParsePictureEffectOption(v, &effect, error))
                return false;
            o.effects.push_back(effect);
        } else if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
            if (!value(&o.output))
                return false;
        } else if (arg == QLatin1String("--")) {
            // Everything behind the double dash is a photo, so "-- -1.jpg" can name a file that
            // begins with a dash. If nothing follows, the added list is empty and the check for
            // photos below decides.
            o.photos << arguments.mid(i + 1);
            break;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            *error = QStringLiteral("unknown option ") + arg;
            return false;
        } else {
            // A single "-" also arrives here, because the test for unknown options asks for more
            // than one character.
            o.photos << arg;
        }
    }
    // Help needs neither photos nor an output, so "--help" alone must not fail on the rules below.
    if (!o.help) {
        // The project brings its own photos and files, and the command line cannot add to them. An
        // empty project name counts as no project, here and in the checks below.
        if (!o.project.isEmpty() && (!o.photos.isEmpty() || filesGiven)) {
            *error = QStringLiteral("--project takes the album's files from the project: give no photos, "
                                    "--music, --lyrics, --ksc, --opening-video, --caption or --effect");
            return false;
        }
        // This comes before the check of the output, so a call without arguments is told about the
        // photos first.
        if (o.photos.isEmpty() && o.project.isEmpty()) {
            *error = QStringLiteral("no photos given");
            return false;
        }
        // A project's own album type decides its sizes when --type is not given.
        const bool typeKnown = o.project.isEmpty() || o.typeGiven;
        // With --plan no album is written, so the output may be left out.
        if (o.output.isEmpty() && !o.plan) {
            *error = QStringLiteral("no output given (-o OUTPUT)");
            return false;
        }
        // With a project and no --type, o.type holds just the default and says nothing about the
        // project's album. The list is then fetched but not used, since each use below asks for
        // typeKnown.
        const QList<QSize> sizes = album::SizeListForType(o.type);
        // The size must be an entry of the list; none is rounded to a near one. For example,
        // 2560x1440 is listed in the help for MP4 only, so it is refused while the type is still
        // the default DVD.
        if (typeKnown && sizeGiven && !sizes.contains(o.size)) {
            // The accepted sizes go into the message, so the user can correct the call without
            // opening the help.
            QStringList names;
            for (QSize s : sizes)
                names << QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
            *error = QStringLiteral("--size: %1x%2 is not a size of %3 (%4)")
                         .arg(o.size.width())
                         .arg(o.size.height())
                         .arg(o.type, names.join(QStringLiteral(", ")));
            return false;
        }
        // The size is filled in but sizeGiven stays false, so a default can still be told from a
        // size that was typed. The test for an empty list keeps the index below from reaching into
        // nothing.
        if (typeKnown && !sizeGiven && !sizes.isEmpty())
            o.size = sizes[album::DefaultSizeIndexForType(o.type, sizes)];
        // It is the use of the option that counts, not its value: "--codec h264" without "--type
        // MP4" is refused although h264 is the default.
        if (typeKnown && codecGiven && o.type != QLatin1String("MP4")) {
            *error = QStringLiteral("--codec is for MP4 albums (--type MP4) only");
            return false;
        }
        // The same rule holds for the picture format: "--format JPG" is refused for a DVD even
        // though JPG is the default.
        if (typeKnown && o.formatGiven && o.type != QLatin1String("XLTP")) {
            *error = QStringLiteral("--format is for picture sequences (--type XLTP) only");
            return false;
        }
    }
    *options = o;
    return true;
}

// The text is written by hand and repeats what the parser and the size lists decide: option words,
// allowed values, defaults and sizes. A change there has to be made here as well, as nothing ties
// the two together.
QString MakeHelpText()
{
    // The pieces are joined into one literal without anything between them, so each line has to
    // bring its own line break.
    return QStringLiteral(
        "Usage: albumstudio-make [options] -o OUTPUT PHOTO...\n"
        "       albumstudio-make --project FILE [options] -o OUTPUT\n"
        "\n"
        "Makes one photo album from JPEG photos, without windows, the way the program does:\n"
        "photos are imported in the given order and matched to templates, then every frame\n"
        "is composed and encoded. Progress is shown on standard error.\n"
        "\n"
        "Options:\n"
        "  -o, --output OUTPUT   the album file, used as given (no extension is added);\n"
        "                        for --type XLTP a new folder that must not exist yet\n"
        "  --type TYPE           DVD (default), SVCD, VCD, AVI, MP4 or XLTP (picture\n"
        "                        sequence). MP4 is H.264 (or H.265) with AAC sound at\n"
        "                        exactly the frame size, 25 or 30000/1001 frames per\n"
        "                        second by --system, the album name as its title\n"
        "  --codec CODEC         video of MP4: h264 (default) or h265 (HEVC, tagged hvc1)\n"
        "  --system SYSTEM       PAL (default) or NTSC; the album keeps its duration\n"
        "  --quality QUALITY     gaoqing_huazhi (high, default) or yiban_huazhi (normal)\n"
        "  --size WxH            frame size, an entry of the type's size list (default\n"
        "                        1280x720, for MP4 1920x1080):\n"
        "                        VCD: 320x176 464x256 640x368 800x480 1280x720\n"
        "                        others also: 1440x816 1600x896 1920x1080\n"
        "                        MP4 also: 2560x1440 3840x2160\n"
        "  --format FORMAT       picture format of XLTP: JPG (default), BMP, TGA or PCX\n"
        "  --edition EDITION     pro (default) or lite: the names of the working folders\n"
        "  --music FILE          a song (MP3) for the sound track; repeat for more, in\n"
        "                        order. Songs are joined and cut at the album's end;\n"
        "                        without songs the album has no sound\n"
        "  --lyrics FILE         an LRC lyrics file; the first goes with the first song,\n"
        "                        and so on. Repeat for more. The line shows centred at\n"
        "                        the bottom of the picture\n"
        "  --ksc FILE            a karaoke script (KSC); the first goes with the first\n"
        "                        song, and so on. Repeat for more. Its two rows are\n"
        "                        wiped from white to blue as the song plays\n"
        "  --opening-video FILE  a video (AVI, MP4, MOV, MPG, MKV, WMV, ...) that plays\n"
        "                        first with its own sound; the photos, songs, lyrics,\n"
        "                        captions and effects all start when it has ended\n"
        "  --seed N              repeatable template draws\n"
        "  --project FILE        the album of a saved project (.vqalbum): its photos in\n"
        "                        their templates, songs, lyrics, karaoke scripts, styles,\n"
        "                        captions, picture effects and settings. --type, --system\n"
        "                        and --quality default to the project's; files that are\n"
        "                        found nowhere are named and left out\n"
        "  --caption \"MM:SS,N,TEXT\"\n"
        "                        a caption that glides across the picture from MM:SS on:\n"
        "                        the album's time, or with --music and --lyrics the time\n"
        "                        in the current song; N is the motion picker entry 1 to\n"
        "                        30 (1: top left to bottom right, 2: left to right along\n"
        "                        the bottom); font 黑体, white, size 10.\n"
        "                        Path, size and pace are those of the editor's 513x289\n"
        "                        preview, scaled to the frame size. Repeat for more\n"
        "  --effect \"MM:SS,MM:SS,NAME,WORD\"\n"
        "                        a picture effect shown from the first to the second album\n"
        "                        time; NAME a decoration: xiangkuang aixin huaduo xuehua\n"
        "                        xingxing qiqiu paopao caizhi; WORD its motion: jingzhi\n"
        "                        (still), xialuo (falling), shangpiao (floating up),\n"
        "                        shanshuo (blinking). Repeat for more\n"
        "  --plan                print the photo table after import and the template play\n"
        "                        list (tab-separated, with column captions; paths in the\n"
        "                        working folder are relative to it) and stop; each photo\n"
        "                        with the part its slot shows and the faces found in it\n"
        "                        (x,y,w,h in the upright photo's pixels)\n"
        "  -h, --help            this text\n"
        "\n"
        "The album lasts as long as its templates together plus 100 frames, at 25 frames\n"
        "per second, and the opening video's length before them.\n"
        "\n"
        "Working folder: the command works in a temporary program folder of its own, in\n"
        "which the templates installed beside this executable (smxcwjj/wj_0_or_2/wjj_01,\n"
        "wjj_02 and smxcwjj/wj_0_or_1/wj_1.rar) are symbolic links. A program running from\n"
        "the installed folder is not disturbed; the temporary folder is removed at the end.\n"
        "\n"
        "Exit status: 0 when the album was made (or planned), 1 on an error, 2 for a wrong\n"
        "command line.\n");
}
