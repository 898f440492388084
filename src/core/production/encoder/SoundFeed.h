#pragma once

#include "core/platform/FfmpegHandles.h"
#include "core/production/encoder/LeadingSound.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace album {

// The songs of an album decoded one after another, joined without gaps and
// converted to the sample rate, layout and sample format of the sound encoder.
// A leading sound, when given, comes first at exactly its length.
class SoundFeed {
public:
    using ErrorReport = std::function<void(const QString &message)>;

    SoundFeed(QStringList songs, int sampleRate, AVSampleFormat format, const AVChannelLayout &layout,
              ErrorReport report, const LeadingSound &lead = {});
    ~SoundFeed();
    SoundFeed(const SoundFeed &) = delete;
    SoundFeed &operator=(const SoundFeed &) = delete;

    // Fills `frame` (already sized for `samples` samples of the target format)
    // with the next samples; returns how many it wrote, 0 once every song is used.
    int read(AVFrame *frame, int samples);

    // False when the feed's own buffers could not be allocated; such a feed
    // must not be read.
    bool isReady() const { return m_decoded && m_packet && m_fifo && m_layoutCopied; }

    // True once decoded samples could not be kept for want of memory. The feed
    // then hands out nothing more: the sound would otherwise come out shorter
    // than the songs and drift from the pictures without anyone noticing.
    bool outOfMemory() const { return m_outOfMemory; }

    // Samples handed out so far.
    long long samplesRead() const { return m_samplesRead; }

private:
    bool openNextSong();
    bool openSound(const QString &path, QString *why);
    bool decodeSome();
    void closeSong();
    void report(const QString &song, const QString &why);
    void fillLead();
    void queue(uint8_t **data, int samples);
    void queueSilence(int samples);

    QStringList m_songs;
    int m_next = 0;
    int m_sampleRate;
    AVSampleFormat m_format;
    AVChannelLayout m_layout{};
    ErrorReport m_report;

    ffmpeg::InputContextPtr m_input;
    ffmpeg::CodecContextPtr m_decoder;
    ffmpeg::SwrPtr m_resampler;
    ffmpeg::FramePtr m_decoded;
    ffmpeg::PacketPtr m_packet;
    ffmpeg::AudioFifoPtr m_fifo;
    QString m_currentSong;
    int m_stream = -1;
    bool m_draining = false;
    long long m_samplesRead = 0;
    LeadingSound m_lead;
    long long m_leadLeft = 0;  // samples of the leading sound still to queue
    bool m_leadOpened = false;
    bool m_inLead = false;  // the leading file is being decoded
    bool m_layoutCopied = false;
    bool m_outOfMemory = false;
};

}  // namespace album
