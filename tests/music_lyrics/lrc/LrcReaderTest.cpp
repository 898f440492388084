/*
 * Checks how LRC lyrics become a timeline and how the entry for a playing second is found in it.
 * Text lines go through lrcTimelineFromLines and files through readLrcFile; both give entries of
 * time and text together with an ok or error state. The tests flatten entries to "time|text"
 * strings, so one comparison covers content and order. Order matters because the lookup returns
 * the first entry that matches the second.
 */
#include "core/music_lyrics/lrc/LrcReader.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringEncoder>

namespace album {
namespace {

// Readable timeline entries in failures.
QStringList describe(const QVector<TimedLine> &entries)
{
    // An id tag has its name where a lyric line has its time, so both kinds come out in the same
    // form, such as "ti|lower" and "00:04.00|x".
    QStringList out;
    for (const TimedLine &entry : entries)
        out.append(entry.time + QLatin1Char('|') + entry.text);
    return out;
}

struct TimelineCase {
    const char *name;
    QStringList lines;
    QStringList expected;  // "time|text", after the leading "00:00|"
};

class LrcTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(LrcTimelineTest, ReadsRecordsInTheirOrder)
{
    const TimelineCase &c = GetParam();
    const LrcTimeline timeline = lrcTimelineFromLines(c.lines);
    EXPECT_TRUE(timeline.ok());
    // The opening entry is put in front of each expectation, so a case that expects nothing still
    // demands exactly one entry and not an empty timeline.
    EXPECT_EQ(describe(timeline.entries), QStringList{QStringLiteral("00:00|")} + c.expected);
}

// Tags within a line are taken from the right: "[00:01.00][00:02.00]x[00:03.00]y" gives 3 with y,
// then 2 and 1, which share x. Time records keep the order of their lines, and id tags follow
// them. An id tag with a space after its bracket comes later still, in the order ti, ar, by,
// whatever its place in the file. An unmatched "[" drops its line, except as the last character,
// where it stays in the text.
INSTANTIATE_TEST_SUITE_P(
    Lines, LrcTimelineTest,
    ::testing::Values(
        TimelineCase{"IdTagsEndTheTimelineInFileOrder",
                     {"[ti:甜蜜蜜]", "[ar:x]", "[00:01.00]a", "[al:y]", "[by:z]", "[00:02.00]b"},
                     {"00:01.00|a", "00:02.00|b", "ti|甜蜜蜜", "ar|x", "al|y", "by|z"}},
        TimelineCase{"MisplacedIdTagComesBackAfterTheTagLines",
                     {"[ti:Song] ", "[ar:x]", "[00:02.00]b"},
                     {"00:02.00|b", "ar|x", "ti|Song"}},
        TimelineCase{"MisplacedIdTagsMoveInPassOrder",
                     {"[by:z] ", "[ar:x] ", "[ti:t] "},
                     {"ti|t", "ar|x", "by|z"}},
        TimelineCase{"StackedTagsShareTheirTextRightmostFirst",
                     {"[00:05.00][00:20.00]副歌"},
                     {"00:20.00|副歌", "00:05.00|副歌"}},
        TimelineCase{"TagsInsideALinePairFromTheRight",
                     {"[00:10.00]a[00:12.00]b"},
                     {"00:12.00|b", "00:10.00|a"}},
        TimelineCase{"StackedPairFollowedByAnotherTag",
                     {"[00:01.00][00:02.00]x[00:03.00]y"},
                     {"00:03.00|y", "00:02.00|x", "00:01.00|x"}},
        TimelineCase{"EmptyLinePlainTextAndLoneTimeTagAddNothing",
                     {"", "just words", "[01:00.00]", "[offset:500]"},
                     {}},
        TimelineCase{"EmptyLyricTextIsKept",
                     {"[00:03.00] ", "[00:04.00]x"},
                     {"00:03.00| ", "00:04.00|x"}},
        TimelineCase{"IdTagsAreCaseSensitive",
                     {"[TI:upper]", "[ti:lower]"},
                     {"ti|lower"}},
        TimelineCase{"UnmatchedOpeningBracketDropsTheWholeLine",
                     {"[00:01.00]a[bc", "[[00:02.00]x", "[00:03.00]kept"},
                     {"00:03.00|kept"}},
        TimelineCase{"LastCharacterIsNeverExamined",
                     {"[00:04.00]tail["},
                     {"00:04.00|tail["}}),
    [](const auto &info) { return std::string(info.param.name); });

// Minutes wrap at 60: 3605 seconds are 60 minutes and 5 seconds and read "00:05", the same text as
// second 5.
TEST(LrcLookupTest, ClockOfSecondTakesMinutesModuloAnHour)
{
    const std::vector<std::pair<int, QString>> cases = {
        {0, "00:00"}, {9, "00:09"}, {59, "00:59"}, {123, "02:03"}, {3599, "59:59"}, {3605, "00:05"}};
    for (const auto &[seconds, clock] : cases)
        EXPECT_EQ(lrcClockOfSecond(seconds), clock) << seconds;
}

struct LookupCase {
    const char *name;
    QStringList lines;
    int second;
    const char *expected;  // nullptr: nothing matches, the display keeps its line
};

class LrcLineAtTimeTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LrcLineAtTimeTest, FindsTheFirstEntryOfTheSecond)
{
    const LookupCase &c = GetParam();
    const LrcTimeline timeline = lrcTimelineFromLines(c.lines);
    const TimedLine *line = lineAtSecond(timeline, c.second);
    // No match and an empty text are different results: a null pointer leaves the shown line
    // alone, while an entry with empty text, as in second 0, blanks it.
    if (!c.expected) {
        // GoogleTest evaluates the streamed message only when the check fails, and then the
        // pointer is not null, so reading the text here is valid.
        EXPECT_EQ(line, nullptr) << line->text.toStdString();
        return;
    }
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, QString::fromUtf8(c.expected));
    // Compares pointers, so both lookups must land on the same entry of the timeline and not just
    // on equal text.
    EXPECT_EQ(lineAtTime(timeline, lrcClockOfSecond(c.second)), line);
}

// The second is matched as clock text: 123 becomes "02:03", which finds "02:03.99" and "02:03" but
// not "2:03.00". A line at 00:00.50 loses second 0 to the opening blank entry and no longer
// matches in second 1. For second 20 the stacked line put its 00:20.00 entry in before the
// 00:20.50 of the next line, so "chorus" wins.
INSTANTIATE_TEST_SUITE_P(
    Seconds, LrcLineAtTimeTest,
    ::testing::Values(
        LookupCase{"SecondZeroBlanksTheDisplay", {"[00:00.50]first", "[00:03.00]third"}, 0, ""},
        LookupCase{"LineWithinTheFirstSecondIsNeverShown", {"[00:00.50]first", "[00:03.00]third"}, 1, nullptr},
        LookupCase{"HundredthsAreIgnored", {"[02:03.99]late"}, 123, "late"},
        LookupCase{"TagWithoutHundredths", {"[02:03]plain"}, 123, "plain"},
        LookupCase{"NextSecondDoesNotMatch", {"[02:03.99]late"}, 124, nullptr},
        LookupCase{"SingleDigitMinuteNeverMatches", {"[2:03.00]short"}, 123, nullptr},
        LookupCase{"FirstEntryOfTheSameSecondWins", {"[00:07.10]one", "[00:07.80]two"}, 7, "one"},
        LookupCase{"TimelineOrderNotTimeOrder", {"[00:05.00][00:20.00]chorus", "[00:20.50]later"}, 20, "chorus"}),
    [](const auto &info) { return std::string(info.param.name); });

// The same lyrics in every encoding a lyrics file may come in.
class LrcFileEncodingTest : public ::testing::Test {
protected:
    static QString lyrics()
    {
        // Lines end in both CR and LF so that the other two line endings can be made by removing
        // one character. The Chinese text makes the encodings differ in their bytes.
        return QStringLiteral("[ti:甜蜜蜜]\r\n[00:01.00]你笑得甜蜜蜜\r\n[00:03.50]好像花儿开在春风里\r\n");
    }
    static QStringList expected()
    {
        return {"00:00|", "00:01.00|你笑得甜蜜蜜", "00:03.50|好像花儿开在春风里", "ti|甜蜜蜜"};
    }
    static QByteArray encoded(const char *encoding)
    {
        QStringEncoder encoder(encoding);
        // Which encodings QStringEncoder knows by name can depend on the Qt build, so a missing
        // one is reported here by its name.
        EXPECT_TRUE(encoder.isValid()) << encoding;
        return encoder.encode(lyrics());
    }
    test::ProgramFolderFixture folder;
};

TEST_F(LrcFileEncodingTest, ReadsEveryEncodingAlike)
{
    const QByteArray utf8 = lyrics().toUtf8();
    const QByteArray gbk = encoded("GB18030");
    // If both encodings gave the same bytes, the gbk.lrc case would prove nothing beyond the
    // utf8.lrc case.
    ASSERT_NE(gbk, utf8);
    // The byte order marks are added by hand because QStringEncoder writes none unless asked to.
    // UTF-8 is tried with and without its mark, UTF-16 only with it.
    const std::vector<std::pair<const char *, QByteArray>> files = {
        {"gbk.lrc", gbk},
        {"utf8.lrc", utf8},
        {"utf8bom.lrc", QByteArray("\xEF\xBB\xBF") + utf8},
        {"utf16le.lrc", QByteArray("\xFF\xFE") + encoded("UTF-16LE")},
        {"utf16be.lrc", QByteArray("\xFE\xFF") + encoded("UTF-16BE")},
        {"unix.lrc", lyrics().remove(QLatin1Char('\r')).toUtf8()},
        {"mac.lrc", lyrics().remove(QLatin1Char('\n')).toUtf8()},
    };
    for (const auto &[name, bytes] : files) {
        const QString path = folder.at(QString::fromUtf8(name));
        test::writeFile(path, bytes);
        const LrcTimeline timeline = readLrcFile(path);
        EXPECT_TRUE(timeline.ok()) << name;
        EXPECT_EQ(describe(timeline.entries), expected()) << name;
    }
}

TEST_F(LrcFileEncodingTest, UnreadableFileGivesAnErrorNamingIt)
{
    const QString missing = folder.at(QStringLiteral("不存在.lrc"));
    const QString directory = folder.at(QStringLiteral("folder.lrc"));
    // With a file inside it, folder.lrc is a directory: a path that exists and still cannot be
    // read as lyrics.
    test::writeFile(directory + QStringLiteral("/inside"));
    for (const QString &path : {missing, directory}) {
        const LrcTimeline timeline = readLrcFile(path);
        EXPECT_FALSE(timeline.ok()) << path.toStdString();
        EXPECT_TRUE(timeline.error.contains(QFileInfo(path).fileName())) << timeline.error.toStdString();
        // A failed read leaves out even the opening "00:00" entry, which sets it apart from an
        // empty file.
        EXPECT_TRUE(timeline.entries.isEmpty());
    }
}

// An empty file is a valid one: no error, and the opening entry is still there to blank the
// display in second 0.
TEST_F(LrcFileEncodingTest, EmptyFileHasOnlyTheOpeningEntry)
{
    const QString path = folder.at(QStringLiteral("empty.lrc"));
    test::writeFile(path, QByteArray());
    const LrcTimeline timeline = readLrcFile(path);
    EXPECT_TRUE(timeline.ok());
    EXPECT_EQ(describe(timeline.entries), QStringList{QStringLiteral("00:00|")});
}

}  // namespace
}  // namespace album
