/*
 * Turns an optional leading sound and a list of songs into one run of samples in the encoder's
 * format. While the FIFO holds too few samples, read() has fillLead() or decodeSome() add more and
 * moves on with openNextSong() when a song ends. The lead and the songs share one demuxer, decoder
 * and resampler, so one file is closed before the next opens, while the FIFO outlives them and
 * joins the sounds. Running out of memory sets a lasting flag that stops reading.
 */
#include "core/production/encoder/SoundFeed.h"

#include <QFile>
#include <QFileInfo>

namespace album {

using namespace ffmpeg;

SoundFeed::SoundFeed(QStringList songs, int sampleRate, AVSampleFormat format, const AVChannelLayout &layout,
                     ErrorReport report, const LeadingSound &lead)
    : m_songs(std::move(songs)),
      m_sampleRate(sampleRate),
      m_format(format),
      m_report(std::move(report)),
      m_decoded(av_frame_alloc()),
      m_packet(av_packet_alloc()),
      m_lead(lead),
      m_leadLeft(lead.isSet() ? lead.samples(sampleRate) : 0)
{
    // The FIFO needs the copied layout's channel count, so a failed copy leaves it null and
    // isReady() returns false. 4096 is just its starting size; writes enlarge it as needed.
    m_layoutCopied = av_channel_layout_copy(&m_layout, &layout) >= 0;
    if (m_layoutCopied)
        m_fifo.reset(av_audio_fifo_alloc(m_format, m_layout.nb_channels, 4096));
}

SoundFeed::~SoundFeed() { av_channel_layout_uninit(&m_layout); }

void SoundFeed::report(const QString &song, const QString &why)
{
    if (m_report)
        m_report(QStringLiteral("无法读取音乐文件：") + song + QStringLiteral("（") + why + QStringLiteral("）"));
}

// Drops what belongs to one sound file but leaves the FIFO alone, so samples already converted
// still play. m_draining must be cleared too: left set, the next song would end at its decoder's
// first request for input.
void SoundFeed::closeSong()
{
    m_resampler.reset();
    m_decoder.reset();
    m_input.reset();
    m_stream = -1;
    m_draining = false;
}

bool SoundFeed::openNextSong()
{
    closeSong();
    while (m_next < m_songs.size()) {
        // m_next moves on before the open is tried, so an unreadable song is reported once and
        // passed over.
        m_currentSong = m_songs[m_next++];
        QString why;
        if (openSound(m_currentSong, &why))
            return true;
        report(m_currentSong, why);
    }
    closeSong();
    return false;
}

// Opens the first sound stream of `path` with a resampler to the encoder's
// format; false with the reason when the file has none that can be read.
bool SoundFeed::openSound(const QString &path, QString *why)
{
    closeSong();
    AVFormatContext *raw = nullptr;
    const QByteArray file = QFile::encodeName(path);
    int err = avformat_open_input(&raw, file.constData(), nullptr, nullptr);
    if (err < 0) {
        *why = QFileInfo::exists(path) ? QStringLiteral("不是有效的音乐文件") : QStringLiteral("文件不存在");
        return false;
    }
    m_input.reset(raw);
    if ((err = avformat_find_stream_info(m_input.get(), nullptr)) < 0) {
        *why = QStringLiteral("不是有效的音乐文件");
        closeSong();
        return false;
    }
    const AVCodec *codec = nullptr;
    m_stream = av_find_best_stream(m_input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec) {
        *why = QStringLiteral("不是有效的音乐文件（文件中没有音频）");
        closeSong();
        return false;
    }
    m_decoder.reset(avcodec_alloc_context3(codec));
    if (!m_decoder) {
        *why = QStringLiteral("内存不足");
        closeSong();
        return false;
    }
    if ((err = avcodec_parameters_to_context(m_decoder.get(), m_input->streams[m_stream]->codecpar)) < 0
        || (err = avcodec_open2(m_decoder.get(), codec, nullptr)) < 0) {
        *why = errorText(err);
        closeSong();
        return false;
    }
    // Some streams give just a channel count; they get the default layout for it, such as stereo
    // for 2.
    if (m_decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&m_decoder->ch_layout, m_decoder->ch_layout.nb_channels);
    SwrContext *swr = nullptr;
    err = swr_alloc_set_opts2(&swr, &m_layout, m_format, m_sampleRate, &m_decoder->ch_layout, m_decoder->sample_fmt,
                              m_decoder->sample_rate, 0, nullptr);
    m_resampler.reset(swr);
    if (err < 0 || (err = swr_init(m_resampler.get())) < 0) {
        *why = errorText(err);
        closeSong();
        return false;
    }
    return true;
}

// Decoded samples go into the queue; of the leading file only as many as
// its length leaves room for.
void SoundFeed::queue(uint8_t **data, int samples)
{
    // With 500 samples of the lead left and 1152 decoded, 500 are queued, 652 are dropped and
    // m_leadLeft reaches 0.
    if (m_inLead) {
        samples = int(std::min<long long>(samples, m_leadLeft));
        m_leadLeft -= samples;
    }
    if (samples > 0 && av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void **>(data), samples) < samples)
        m_outOfMemory = true;
}

// Pads the leading sound with up to `samples` of silence.
void SoundFeed::queueSilence(int samples)
{
    samples = int(std::min<long long>(samples, m_leadLeft));
    if (samples <= 0) {
        m_leadLeft = 0;
        return;
    }
    FramePtr silence(av_frame_alloc());
    if (!silence) {
        m_outOfMemory = true;
        return;
    }
    silence->format = m_format;
    silence->sample_rate = m_sampleRate;
    silence->nb_samples = samples;
    if (av_channel_layout_copy(&silence->ch_layout, &m_layout) < 0 || av_frame_get_buffer(silence.get(), 0) < 0) {
        m_outOfMemory = true;
        return;
    }
    // A fresh frame buffer has undefined contents, and silence is not zero in unsigned 8-bit
    // formats.
    av_samples_set_silence(silence->data, 0, samples, m_layout.nb_channels, m_format);
    if (av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void **>(silence->data), samples) < samples) {
        m_outOfMemory = true;
        return;
    }
    m_leadLeft -= samples;
}

// Queues some of the leading sound: the file's sound while it lasts, then
// silence up to its length. A file without sound is silence from the start.
void SoundFeed::fillLead()
{
    if (!m_leadOpened) {
        // Set before the open, so a lead that cannot be opened is not tried again on the next
        // call.
        m_leadOpened = true;
        QString why;
        m_currentSong = m_lead.path;
        m_inLead = !m_lead.path.isEmpty() && openSound(m_lead.path, &why);
    }
    // One batch per call is enough, since read() calls again while samples are lacking. When the
    // file ends early, the same call goes on to silence: 10000 samples left are filled as 4096,
    // 4096 and 1808.
    if (m_inLead && m_leadLeft > 0 && decodeSome())
        return;
    if (m_inLead) {
        closeSong();
        m_inLead = false;
    }
    queueSilence(4096);
}

// Decodes until some samples reached the queue; false at the end of the song.
bool SoundFeed::decodeSome()
{
    while (true) {
        int err = avcodec_receive_frame(m_decoder.get(), m_decoded.get());
        if (err == 0) {
            // An upper bound that includes samples the resampler still holds; 1152 samples going
            // from 44100 to 48000 Hz make about 1254. The minimum of 1 below is there because a
            // frame buffer cannot be allocated for zero samples.
            const int out = swr_get_out_samples(m_resampler.get(), m_decoded->nb_samples);
            FramePtr converted(av_frame_alloc());
            if (!converted) {
                m_outOfMemory = true;
                return false;
            }
            converted->format = m_format;
            converted->sample_rate = m_sampleRate;
            converted->nb_samples = std::max(out, 1);
            if (av_channel_layout_copy(&converted->ch_layout, &m_layout) < 0
                || av_frame_get_buffer(converted.get(), 0) < 0) {
                m_outOfMemory = true;
                return false;
            }
            const int got = swr_convert(m_resampler.get(), converted->data, converted->nb_samples,
                                        const_cast<const uint8_t **>(m_decoded->extended_data),
                                        m_decoded->nb_samples);
            av_frame_unref(m_decoded.get());
            if (got > 0) {
                queue(converted->data, got);
                return true;
            }
            continue;
        }
        if (err == AVERROR_EOF) {
            // Whatever the resampler still holds belongs to this song.
            FramePtr rest(av_frame_alloc());
            if (!rest || av_channel_layout_copy(&rest->ch_layout, &m_layout) < 0) {
                m_outOfMemory = true;
                return false;
            }
            rest->format = m_format;
            rest->nb_samples = 4096;
            if (av_frame_get_buffer(rest.get(), 0) < 0) {
                m_outOfMemory = true;
                return false;
            }
            const int got = swr_convert(m_resampler.get(), rest->data, rest->nb_samples, nullptr, 0);
            if (got > 0)
                queue(rest->data, got);
            // False even though samples may just have been queued: the song is over, and read()
            // checks the FIFO again before opening another.
            return false;
        }
        if (err != AVERROR(EAGAIN)) {
            report(m_currentSong, errorText(err));
            return false;
        }
        if (m_draining)
            return false;
        err = av_read_frame(m_input.get(), m_packet.get());
        // Any read error counts as the end of the file. The null packet starts draining, so frames
        // the decoder held back still come out before AVERROR_EOF.
        if (err < 0) {
            m_draining = true;
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream) {
            const int sent = avcodec_send_packet(m_decoder.get(), m_packet.get());
            // A damaged packet is skipped; the rest of the song still plays.
            (void)sent;
        }
        av_packet_unref(m_packet.get());
    }
}

// The last read may be short: with 300 samples remaining and 1024 asked for, it returns 300 and
// the next call 0.
int SoundFeed::read(AVFrame *frame, int samples)
{
    while (!m_outOfMemory && av_audio_fifo_size(m_fifo.get()) < samples) {
        if (m_leadLeft > 0) {
            fillLead();
            continue;
        }
        // m_leadLeft can reach 0 with the file still open. Without this close its decoder would be
        // taken for a song's, and queue() would go on cutting its samples to 0.
        if (m_inLead) {
            // The leading file is cut at its length.
            closeSong();
            m_inLead = false;
        }
        if (!m_decoder) {
            if (!openNextSong())
                break;
        }
        if (!decodeSome())
            closeSong();
    }
    // Samples still in the FIFO are withheld. 0 also marks the normal end, so a caller has to ask
    // outOfMemory() to tell the two apart.
    if (m_outOfMemory)
        return 0;
    const int got = av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void **>(frame->data), samples);
    if (got > 0)
        m_samplesRead += got;
    return std::max(got, 0);
}

}  // namespace album
