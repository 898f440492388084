/*
 * Runs one conversion by filling a picture list and a sound list, setting up an encoder from the
 * settings and letting it pull its input through callbacks. The encoder asks for list entries by
 * index, reports each picture it takes and sends status codes, which become log lines. The encoder
 * and both lists are locals of run(), so the callbacks that refer to them are valid only during
 * that call. An abort reaches the encoder through a pointer that is set only around the
 * conversion.
 */
#include "core/production/EncodingJob.h"

#include "core/production/encoder/MclEncoder.h"
#include "core/production/encoder/MclList.h"

namespace album {

namespace {

// The position in this list is the disc number given to the encoder preset and cast to DiscFormat
// in CompositionSize, so the order must not change.
const QStringList kDiscTypes = {QStringLiteral("VCD"), QStringLiteral("SVCD"), QStringLiteral("DVD")};

// The encoder asks for entries by rising or repeated index as it needs them; an index the list has
// no name for ends the source instead of raising an error.
void answerSource(const MclList &list, MclSource &source, int index)
{
    QString path;
    if (list.MclListGetName(index, &path))
        source.MclSourceSetFile(path);
    else
        source.MclSourceFinished();
}

}  // namespace

EncodingJob::EncodingJob(EncoderLog &log, Callbacks callbacks) : m_log(log), m_callbacks(std::move(callbacks)) {}

bool EncodingJob::presetFor(const QString &type, const QString &system, int *disc, int *tvSystem)
{
    // The match is exact. "DVD" on an NTSC system gives disc 2 and system 1; an unknown type
    // leaves both outputs untouched, so callers must check the result before using them.
    const int index = int(kDiscTypes.indexOf(type));
    if (index < 0)
        return false;
    *disc = index;
    *tvSystem = isNtsc(system) ? 1 : 0;
    return true;
}

bool EncodingJob::setsFrameFormat(const QString &type, const QString &quality)
{
    return !(type == QLatin1String("XLTP") && quality == kQualityNormal);
}

void EncodingJob::AbortConversion()
{
    // The request is remembered even when no encoder runs yet, so a stop made while run() is still
    // filling its lists takes effect just before the conversion.
    m_abortRequested = true;
    if (m_running)
        m_running->MclAbort();
}

void EncodingJob::logProgress(MclEncoder &encoder, int status, long long frame, long long sample, int percent)
{
    switch (status) {
    case MclStatusTime:
        m_log.add(QStringLiteral("Processing time: ") + MclEncoder::MclMakeTimeStr(encoder.MclGetElapsedTime()));
        break;
    case MclStatusPreparing:
        m_log.add(QStringLiteral("Preparing conversion..."));
        break;
    case MclStatusReducing:
        m_log.add(QStringLiteral("Reducing colors, done frames: ") + QString::number(frame));
        break;
    case MclStatusFrames:
        // The time left is worked out from the totals that run() stores before it starts the
        // conversion.
        m_log.add(QStringLiteral("Frame: ") + QString::number(frame) + QStringLiteral(", Sample: ")
                  + QString::number(sample) + QStringLiteral(", Time Left: ")
                  + MclEncoder::MclMakeTimeStr(encoder.MclGetRemainingTime(m_totalFrames, m_totalSamples)));
        break;
    case MclStatusMultiplexing:
        m_log.add(QStringLiteral("Multiplexing done: ") + QString::number(percent) + QStringLiteral("%"));
        break;
    default:
        m_log.add(QStringLiteral("Unrecognized status code"));
        break;
    }
    // Pumping after every status keeps the caller's window responsive during MclConvert(), which
    // does not return until the conversion ends.
    if (m_callbacks.pump)
        m_callbacks.pump();
}

EncodingOutcome EncodingJob::run(const QStringList &pictures, const QStringList &sounds,
                                 const EncodingSettings &settings)
{
    m_log.clear();
    m_error = 0;
    m_errorText.clear();
    MclEncoder encoder;
    MclList pictureList;
    MclList soundList;

    encoder.MclAssignVideoSource([&](MclSource &source, int index) { answerSource(pictureList, source, index); });
    encoder.MclAssignAudioSource([&](MclSource &source, int index) { answerSource(soundList, source, index); });
    encoder.MclAssignVideoFunc([this](long long picture) {
        if (m_callbacks.pictureStep)
            m_callbacks.pictureStep(picture);
    });
    encoder.MclAssignAudioFunc([](long long) {});
    if (m_callbacks.pictureMemory)
        encoder.MclAssignPictureMemory(m_callbacks.pictureMemory);
    // The encoder is captured by reference because logProgress() asks it for elapsed and remaining
    // time.
    encoder.MclAssignProgress([this, &encoder](int status, long long frame, long long sample, int percent) {
        logProgress(encoder, status, frame, sample, percent);
    });
    // Only logs the message and answers the encoder; the outcome is decided from MclGetError()
    // once the conversion has returned.
    encoder.MclAssignError([this, &encoder](int, int *answer) {
        *answer = 2;
        m_log.add(encoder.MclGetErrorStr());
    });

    const int entries = int(pictures.size());
    if (m_callbacks.stepProgress)
        m_callbacks.stepProgress(0, entries);
    for (int i = 0; i < entries; ++i) {
        pictureList.MclListAdd(pictures[i], MclList::kPicture);
        // Reports every 256 entries and at the last one, so a long list does not flood the caller:
        // 600 pictures report at 256, 512 and 600.
        if (m_callbacks.stepProgress && ((i + 1) % 256 == 0 || i + 1 == entries))
            m_callbacks.stepProgress(i + 1, entries);
    }
    for (const QString &sound : sounds)
        soundList.MclListAdd(sound, MclList::kSound);
    if (m_callbacks.pump)
        m_callbacks.pump();

    m_totalFrames = pictureList.MclListGetFrameCount();
    m_totalSamples = soundList.MclListGetSampleCount();
    // The opening sound is not in the sound list, so its samples, counted at 44100 per second, are
    // added here; otherwise the total and the time left would ignore it.
    if (settings.leadingSound.isSet())
        m_totalSamples += settings.leadingSound.samples(44100);
    m_log.add(QStringLiteral("Total frames:  ") + QString::number(m_totalFrames));
    m_log.add(QStringLiteral("Total samples: ") + QString::number(m_totalSamples));

    int disc = 0;
    int tvSystem = 0;
    if (presetFor(settings.type, settings.system, &disc, &tvSystem))
        encoder.MclSetFormatPreset(disc, tvSystem);
    else if (settings.type == QLatin1String("MP4"))
        encoder.MclSetMp4Output(isNtsc(settings.system) ? 1 : 0,
                                settings.codec == QLatin1String("H.265") ? Mp4Codec::H265 : Mp4Codec::H264,
                                settings.albumName);
    encoder.MclVideoSetKeepDuration(settings.keepDuration ? -1 : 0);
    encoder.MclAudioSetTruncateToVideo(-1);
    if (settings.leadingSound.isSet())
        encoder.MclAudioSetLeadIn(settings.leadingSound.path, settings.leadingSound.frames);
    if (setsFrameFormat(settings.type, settings.quality))
        encoder.MclVideoSetFormat(settings.frameSize.width(), settings.frameSize.height(), 32);
    if (settings.quality == kQualityHigh)
        encoder.MclVideoSetBitRate(99999, 2500, 100000);
    encoder.MclAudioSetCodec(2);
    // Starts the step progress afresh on a scale of 100, after the scale of list entries used
    // above.
    if (m_callbacks.stepProgress)
        m_callbacks.stepProgress(0, 100);
    encoder.MclVideoSetFileName(settings.videoOut);
    encoder.MclAudioSetFileName(settings.audioOut);

    // Returns before started() is called and before the encoder is made reachable for an abort.
    // Pictures alone or sound alone are enough to go on.
    if (m_totalFrames <= 0 && m_totalSamples <= 0) {
        m_log.add(QStringLiteral("Nothing to convert."));
        return EncodingOutcome::NothingToConvert;
    }
    m_log.add(QStringLiteral("Starting conversion..."));
    // From here AbortConversion() can reach the encoder. The pointer is cleared right after
    // MclConvert(), because the encoder is destroyed when run() returns.
    m_running = &encoder;
    // Passes on a stop that came in before the pointer was set, for example from pump() while the
    // lists were filled.
    if (m_abortRequested)
        encoder.MclAbort();
    if (m_callbacks.started)
        m_callbacks.started();
    encoder.MclConvert();
    m_running = nullptr;
    m_error = encoder.MclGetError();
    if (m_error != 0) {
        m_errorText = encoder.MclGetErrorStr();
        m_log.add(m_errorText);
    }
    m_log.add(QStringLiteral("Conversion ended."));
    return m_error != 0 ? EncodingOutcome::Failed : EncodingOutcome::Converted;
}

}  // namespace album
