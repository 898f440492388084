// The albumstudio-template tool, run as a program.

#include "ShippedTemplates.h"

#include "core/templates/LayeredPackage.h"

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace album::test {
namespace {

using ToolRun = ProgramRun;

ToolRun runTool(const QStringList &arguments)
{
    return runBuiltProgram(QStringLiteral("albumstudio-template"), arguments, 120000);
}

// Builds smxcwjj/wj_0_or_2/<kind>/<name>.rar under the program folder. Nothing is put between the
// two parts, so builtProgramFolder() has to end in a slash. The same name can exist under both
// kinds: the tests below read t16_heng3_collage from wjj_01 as a movie and from wjj_02 as
// parameter text.
QString shippedPackage(const QString &kind, const QString &name)
{
    return builtProgramFolder() + QStringLiteral("smxcwjj/wj_0_or_2/") + kind + QLatin1Char('/') + name + QStringLiteral(".rar");
}

void writeSolid(const QString &path, QSize size, const QColor &colour)
{
    // The format is named in save() because the callers' paths end in .rar, a suffix from which
    // QImage could not pick a format.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // QImage::save creates no missing folder, so this empty write has to bring the parent folder
    // into being first.
    writeFile(path, QByteArray());
    // ASSERT_TRUE leaves only this helper, not the test that called it, and it needs a function
    // returning void.
    ASSERT_TRUE(picture.save(path, "JPEG", 95));
}

// The fraction of pixels, 0 to 1, whose three channels each lie less than 40 from `colour`. The
// tolerance absorbs JPEG loss and scaling: for (230, 20, 20) it accepts red from 191 up and green
// and blue up to 59. An empty image gives 0/0, which is not a number, so check the size before
// calling.
double share(const QImage &image, const QColor &colour)
{
    qint64 hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            hits += std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                    && std::abs(c.blue() - colour.blue()) < 40;
        }
    return double(hits) / (double(image.width()) * image.height());
}

TEST(TemplateTool, RendersAShippedPackageWithThePicturesOfAFolder)
{
    ProgramFolderFixture folder;
    const QColor first(230, 20, 20), second(20, 60, 230);
    // picture_0 gets a colour that counts for neither of the other two: its blue of 250 is 230
    // away from that of `first`, and its red of 250 is 230 away from that of `second`.
    writeSolid(folder.at(QStringLiteral("pictures/picture_0.rar")), QSize(1920, 1080), QColor(250, 0, 250));
    writeSolid(folder.at(QStringLiteral("pictures/picture_1.rar")), QSize(720, 540), first);
    writeSolid(folder.at(QStringLiteral("pictures/picture_2.rar")), QSize(720, 540), second);
    const QString output = folder.at(QStringLiteral("out/frame.png"));

    const ToolRun run = runTool({QStringLiteral("render"), shippedPackage(QStringLiteral("wjj_01"), QStringLiteral("t12_heng2_pair")),
                                 QStringLiteral("--frame"), QStringLiteral("120"), QStringLiteral("--size"), QStringLiteral("320x180"),
                                 QStringLiteral("--pictures"), folder.at(QStringLiteral("pictures")), QStringLiteral("-o"), output});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A run can end with code 0 and still have complained, so the error text is checked as well.
    EXPECT_FALSE(run.err.contains(QStringLiteral("warning"))) << run.err.toStdString();
    const QImage frame(output);
    ASSERT_EQ(frame.size(), QSize(320, 180));
    // Of 320 x 180 = 57600 pixels, 5 % is 2880. Both folder pictures must show in the same frame,
    // so frame 120 has to be one where the pair is visible together.
    EXPECT_GT(share(frame, first), 0.05);
    EXPECT_GT(share(frame, second), 0.05);
}

TEST(TemplateTool, DescribesParameterAndAnimationPackages)
{
    const ToolRun parameters = runTool({QStringLiteral("info"), shippedPackage(QStringLiteral("wjj_02"), QStringLiteral("t16_heng3_collage"))});
    ASSERT_EQ(parameters.exitCode, 0) << parameters.err.toStdString();
    EXPECT_TRUE(parameters.out.contains(QStringLiteral("classification: heng")));
    EXPECT_TRUE(parameters.out.contains(QStringLiteral("slots: 3 (heng 3, shu 0, shuheng 0)")));
    EXPECT_TRUE(parameters.out.contains(QStringLiteral("slot 1: 960 x 720 heng picture_1")));
    EXPECT_TRUE(parameters.out.contains(QStringLiteral("theme (mbzt): 旅行"))) << parameters.out.toStdString();

    // The same template name as above, but from wjj_01, where the package holds a movie: info now
    // reports frames and a picture size instead of slots.
    const ToolRun movie = runTool({QStringLiteral("info"), shippedPackage(QStringLiteral("wjj_01"), QStringLiteral("t16_heng3_collage"))});
    ASSERT_EQ(movie.exitCode, 0) << movie.err.toStdString();
    EXPECT_TRUE(movie.out.contains(QStringLiteral("frames: 225")));
    EXPECT_TRUE(movie.out.contains(QStringLiteral("size: 1920 x 1080")));
    EXPECT_TRUE(movie.out.contains(QStringLiteral("picture_3.rar in 720 x 540")));
    EXPECT_TRUE(movie.out.contains(QStringLiteral("theme: travel"))) << movie.out.toStdString();
}

TEST(TemplateTool, PackAndUnpackRoundTripAndRefuseUnmarkedSources)
{
    ProgramFolderFixture folder;
    const QString source = shippedTemplateFolder() + QStringLiteral("t07_shu_zoom.ini");
    // The test makes no p folder itself, so pack is also expected to cope with a target folder
    // that is not there yet.
    const QString package = folder.at(QStringLiteral("p/t07.rar"));
    ASSERT_EQ(runTool({QStringLiteral("pack"), source, package}).exitCode, 0);
    ASSERT_EQ(runTool({QStringLiteral("unpack"), package, folder.at(QStringLiteral("t07.ini"))}).exitCode, 0);
    // Compared byte for byte, so a changed line ending or text encoding would fail too.
    EXPECT_EQ(readBytes(folder.at(QStringLiteral("t07.ini"))), readBytes(source));

    const QString foreign = folder.at(QStringLiteral("foreign.ini"));
    // The l_x_w_j_s_y section and key are present, only with the value someone-else. Having the
    // key is therefore not enough to get a source packed.
    writeFile(foreign, "[1]\nmbdx=120\n[l_x_w_j_s_y]\nl_x_w_j_s_y=someone-else\n");
    const ToolRun refused = runTool({QStringLiteral("pack"), foreign, folder.at(QStringLiteral("foreign.rar"))});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(foreign)) << refused.err.toStdString();
    // A refusal must come before anything is written; a leftover package would look like a
    // success.
    EXPECT_FALSE(QFile::exists(folder.at(QStringLiteral("foreign.rar"))));
}

// A package whose leading length byte happens to be `first`, found by padding the payload.
QByteArray packageStartingWith(const QByteArray &payload, char first)
{
    // Random hex digits do not compress away, so every digit moves the
    // package length on and its low byte runs through all values.
    QRandomGenerator random(20240611);
    // Starts empty, so the first attempt packs the bare payload. The fixed seed makes each run try
    // the same paddings in the same order.
    QByteArray padding;
    // A hex digit carries 4 bits, so the package grows by about half a byte per pass and its low
    // length byte comes round roughly every 512 passes. 4000 passes give each value several
    // chances. For '[' (91) the matching lengths are 91, 347, 603 and so on.
    for (int n = 0; n < 4000; ++n) {
        const QByteArray package = LayeredPackage::Pack(payload + padding);
        if (package.at(0) == first)
            return package;
        padding += QByteArray::number(random.bounded(16), 16);
    }
    // Empty means no length matched; the caller asserts on that before it uses the bytes.
    return {};
}

TEST(TemplateTool, TellsPackagesFromPlainFilesWhateverTheirFirstByte)
{
    ProgramFolderFixture folder;
    // The added "; " opens a comment line, so the hex digits that packageStartingWith appends
    // leave the parameters as they were.
    const QByteArray parameters = readBytes(shippedTemplateFolder() + QStringLiteral("t07_shu_zoom.ini")) + "\n; ";
    const QByteArray movie = readBytes(shippedTemplateFolder() + QStringLiteral("t07_shu_zoom.json"));
    struct Case {
        const char *what;
        QByteArray bytes;
        QString expected;
    };
    // Parameter text can open with '[' and a JSON movie with '{', so a look at the first byte
    // alone would take the first two packages for plain files.
    const Case cases[] = {
        {"package starting with a bracket", packageStartingWith(parameters, '['), QStringLiteral("(package): parameter text")},
        {"package starting with a brace", packageStartingWith(parameters, '{'), QStringLiteral("(package): parameter text")},
        {"plain parameter text", parameters, QStringLiteral("(plain file): parameter text")},
        {"plain movie", movie, QStringLiteral("(plain file): movie")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.isEmpty());
        // All cases share one .rar name, so the suffix cannot help the tool tell them apart.
        const QString path = folder.at(QStringLiteral("case.rar"));
        writeFile(path, c.bytes);
        const ToolRun run = runTool({QStringLiteral("info"), path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.expected)) << run.out.toStdString();
    }
}

struct FailureCase {
    const char *what;
    QStringList arguments;  // "@" stands for the fixture folder
    int exitCode;
    QString named;          // text the message must hold ("@" as above)
};

// Exit code 1 goes with files the tool cannot use, 2 with a command line it cannot follow; a frame
// number outside the movie counts as the latter.
TEST(TemplateTool, ReportsBadInputWithTheFileAndAnExitCode)
{
    ProgramFolderFixture folder;
    // The length of 20 is needed because the text holds zero bytes, at the first of which a plain
    // conversion would stop. The first four bytes read as little-endian 16, the length of
    // "garbage-not-zlib", so the length is right and only the content is bad.
    writeFile(folder.at(QStringLiteral("damaged.rar")), QByteArray("\x10\x00\x00\x00garbage-not-zlib", 20));
    const QString movie = shippedPackage(QStringLiteral("wjj_01"), QStringLiteral("t01_heng_zoom"));
    const FailureCase cases[] = {
        {"missing package", {"info", "@missing.rar"}, 1, "@missing.rar"},
        {"damaged package", {"unpack", "@damaged.rar", "@out.json"}, 1, "@damaged.rar"},
        {"frame past the end", {"render", movie, "--frame", "150", "-o", "@f.png"}, 2, "frames 0 to 149"},
        {"bad size", {"render", movie, "--frame", "1", "--size", "big", "-o", "@f.png"}, 2, "--size big"},
        {"parameter package rendered", {"render", shippedPackage("wjj_02", "t01_heng_zoom"), "--frame", "1", "-o", "@f.png"}, 1, "not a movie"},
        {"missing picture folder", {"render", movie, "--frame", "1", "--pictures", "@nowhere", "-o", "@f.png"}, 1, "@nowhere"},
        {"unknown command", {"explode"}, 2, "explode"},
        {"no command", {}, 2, "Usage"},
    };
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList arguments;
        // Only a leading '@' is replaced: "@out.json" becomes the full path of out.json in the
        // fixture folder, while "--frame" passes unchanged.
        for (const QString &argument : c.arguments)
            arguments << (argument.startsWith(QLatin1Char('@')) ? folder.at(argument.mid(1)) : argument);
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // Expanded like the arguments, so the message must hold the full path and not just the
        // file name.
        const QString named = c.named.startsWith(QLatin1Char('@')) ? folder.at(c.named.mid(1)) : c.named;
        EXPECT_TRUE(run.err.contains(named)) << run.err.toStdString();
    }
}

}  // namespace
}  // namespace album::test
