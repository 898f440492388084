// albumstudio-bench-karaoke-wipe [SCRIPT.ksc]
//
// Plays a karaoke script against a simulated song and prints how far the
// preview's wipe is from the song:
// - position-driven (the preview): each display tick reads the player's
//   position, which lags the true song time by up to one player update, and
//   runs the album's frames up to it;
// - tick-counted (a timer that assumes its nominal interval): one frame every
//   four 10 ms ticks, as a wipe timer without the song would;
// - the album's frame rule itself against the script's milliseconds: when
//   each unit is fully wiped compared with the time the script gives it.
// The display timer is irregular (10-25 ms, with 1 % stalls of 150-400 ms).
// Without an argument the sample script of the program folder is used, and a
// generated four-minute script besides.

#include "core/music_lyrics/karaoke/KaraokePreviewRows.h"
#include "core/music_lyrics/ksc/KaraokeTiming.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace album;

namespace {

constexpr qint64 kFrameMs = KaraokePreviewRows::kFrameMs;

QString clockText(qint64 ms)
{
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// A script of `lines` lines, each starting on a whole second and made of
// 3-8 units of 200-1500 ms, as scripts are usually written.
QString generatedScript(int lines, QRandomGenerator &random)
{
    QString text;
    qint64 start = 2000;
    for (int n = 0; n < lines; ++n) {
        const int units = random.bounded(3, 9);
        QStringList durations;
        QString lyric;
        qint64 length = 0;
        for (int u = 0; u < units; ++u) {
            const int ms = random.bounded(4, 31) * 50;
            durations << QString::number(ms);
            lyric += QChar(0x4E00 + random.bounded(0, 2000));
            length += ms;
        }
        text += QStringLiteral("karaoke.add('%1', '%2', '%3', '%4');\n")
                    .arg(clockText(start), clockText(start + length), lyric, durations.join(QLatin1Char(',')));
        start += (length / 1000 + 1) * 1000;
    }
    return text;
}

struct Lag {
    qint64 worst = 0;
    double total = 0;
    qint64 count = 0;
    qint64 atEnd = 0;
    void add(qint64 ms)
    {
        worst = std::max(worst, std::abs(ms));
        total += std::abs(ms);
        ++count;
        atEnd = ms;
    }
};

// True song time minus the time of the frame shown, over the whole song.
void playSong(const KaraokeStyle &style, qint64 songMs, QRandomGenerator &random, Lag &driven, Lag &behindPlayer,
              Lag &counted)
{
    KaraokePreviewRows rows;
    rows.read(style);
    qint64 countedFrames = 0;
    int ticks = 0;
    qint64 now = 0;
    while (now < songMs) {
        now += random.bounded(100) == 0 ? random.bounded(150, 401) : random.bounded(10, 26);
        ++ticks;
        const qint64 reported = std::max<qint64>(0, now - random.bounded(0, 26));  // the player's last update
        rows.advanceTo(reported);
        driven.add(now - rows.frame() * kFrameMs);
        behindPlayer.add(reported - rows.frame() * kFrameMs);
        if (ticks % 4 == 0)
            ++countedFrames;
        counted.add(now - countedFrames * kFrameMs);
    }
}

struct RuleError {
    qint64 early = 0;      // the most a unit is done before its time
    qint64 late = 0;       // the most a unit is done after its time
    qint64 innerEarly = 0;  // the same for units that do not end their line
    qint64 innerLate = 0;
    int units = 0;
};

// When each unit is fully wiped by the album's frames, against the script.
RuleError frameRule(const KaraokeStyle &style, qint64 songMs)
{
    KaraokePreviewRows rows;
    rows.read(style);
    const QVector<KaraokeLine> &lines = rows.script().lines;
    QVector<QVector<qint64>> doneAt(lines.size());
    for (qsizetype n = 0; n < lines.size(); ++n)
        doneAt[n].fill(-1, lines[n].units.size());
    for (qint64 ms = 0; ms <= songMs; ms += kFrameMs) {
        rows.advanceTo(ms);
        const int rolling = rows.schedule().rollingLine();
        if (rolling < 0)
            continue;
        const KaraokeLine &line = lines[rolling];
        const KaraokeLabel &sung =
            line.upperRow ? rows.schedule().upper().sung : rows.schedule().lower().sung;
        for (qsizetype u = 0; u < line.units.size(); ++u) {
            if (doneAt[rolling][u] < 0 && sung.geometry.width() >= line.units[u].runningWidth)
                doneAt[rolling][u] = ms;
        }
    }
    RuleError error;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringList durations = lines[n].durations.split(QLatin1Char(','));
        const QString start = lines[n].startTime;
        qint64 due = (start.mid(0, 2).toLongLong() * 60 + start.mid(3, 2).toLongLong()) * 1000
                     + start.mid(6).toLongLong();
        for (qsizetype u = 0; u < lines[n].units.size() && u < durations.size(); ++u) {
            due += durations[u].toLongLong();
            if (doneAt[n][u] < 0)
                continue;
            error.early = std::max(error.early, due - doneAt[n][u]);
            error.late = std::max(error.late, doneAt[n][u] - due);
            if (u + 1 < lines[n].units.size()) {
                error.innerEarly = std::max(error.innerEarly, due - doneAt[n][u]);
                error.innerLate = std::max(error.innerLate, doneAt[n][u] - due);
            }
            ++error.units;
        }
    }
    return error;
}

void report(const char *name, const KaraokeStyle &style, qint64 songMs)
{
    QRandomGenerator random(2024);
    Lag driven, behindPlayer, counted;
    for (int run = 0; run < 5; ++run)
        playSong(style, songMs, random, driven, behindPlayer, counted);
    const RuleError rule = frameRule(style, songMs);
    std::printf("%s (%.0f s, 5 plays)\n", name, songMs / 1000.0);
    std::printf("  preview, position-driven: lag of the frame shown: worst %lld ms, mean %.1f ms, at the end %lld ms\n",
                static_cast<long long>(driven.worst), driven.total / std::max<qint64>(1, driven.count),
                static_cast<long long>(driven.atEnd));
    std::printf("  preview, behind the position the player reported: worst %lld ms, mean %.1f ms\n",
                static_cast<long long>(behindPlayer.worst),
                behindPlayer.total / std::max<qint64>(1, behindPlayer.count));
    std::printf("  wipe timer counting ticks:  lag of the frame shown: worst %lld ms, at the end %lld ms\n",
                static_cast<long long>(counted.worst), static_cast<long long>(counted.atEnd));
    std::printf("  album frame rule vs the script, %d units: done up to %lld ms early, %lld ms late"
                " (units before a line's last: %lld ms early, %lld ms late)\n",
                rule.units, static_cast<long long>(rule.early), static_cast<long long>(rule.late),
                static_cast<long long>(rule.innerEarly), static_cast<long long>(rule.innerLate));
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    KaraokeStyle style;
    style.location = argc > 1 ? QString::fromLocal8Bit(argv[1])
                              : QCoreApplication::applicationDirPath() + QStringLiteral("/yinyuegeci/甜蜜蜜.ksc");
    if (!QFile::exists(style.location)) {
        std::fprintf(stderr, "no script at %s\n", qPrintable(style.location));
        return 1;
    }
    report("sample script", style, 32000);

    if (argc == 1) {
        QTemporaryDir dir;
        QRandomGenerator random(7);
        style.location = dir.filePath(QStringLiteral("long.ksc"));
        QFile file(style.location);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(generatedScript(60, random).toUtf8());
        file.close();
        KaraokePreviewRows rows;
        rows.read(style);
        const KaraokeLine &last = rows.script().lines.last();
        const qint64 end = (last.endTime.mid(0, 2).toLongLong() * 60 + last.endTime.mid(3, 2).toLongLong() + 2) * 1000;
        report("generated script", style, end);
    }
    return 0;
}
