/*
 * Keeps paths and kinds in two parallel lists that grow together, so one index serves both.
 * Picture counts come from the kinds alone, while sample counts open each sound file.
 */
#include "core/production/encoder/MclList.h"

#include "core/platform/FfmpegHandles.h"

#include <QFile>

namespace album {

void MclList::MclListAdd(const QString &path, int kind)
{
    m_paths.append(path);
    m_kinds.append(kind);
}

bool MclList::MclListGetName(int index, QString *path) const
{
    if (index < 0 || index >= m_paths.size())
        return false;
    if (path)
        *path = m_paths[index];
    return true;
}

long long MclList::MclListGetFrameCount() const
{
    return std::count(m_kinds.begin(), m_kinds.end(), kPicture);
}

long long MclList::MclListGetSampleCount() const
{
    long long samples = 0;
    for (int i = 0; i < m_paths.size(); ++i) {
        if (m_kinds[i] != kSound)
            continue;
        AVFormatContext *raw = nullptr;
        const QByteArray file = QFile::encodeName(m_paths[i]);
        // A sound that cannot be opened or has no known length adds nothing to the total.
        if (avformat_open_input(&raw, file.constData(), nullptr, nullptr) < 0)
            continue;
        ffmpeg::InputContextPtr input(raw);
        if (avformat_find_stream_info(input.get(), nullptr) < 0 || input->duration <= 0)
            continue;
        // The duration is in microseconds: 2000000 becomes 88200 samples.
        samples += av_rescale(input->duration, 44100, AV_TIME_BASE);
    }
    return samples;
}

}  // namespace album
