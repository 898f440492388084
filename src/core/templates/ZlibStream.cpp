/*
 * Compresses and decompresses whole in-memory buffers with zlib. Two small owner classes start a
 * zlib stream in their constructor and end it in their destructor, so the early returns and throws
 * further down still release zlib's state. Both functions loop the same way: point zlib at the
 * unread input and the free output, call it once, then advance two offsets by what it consumed and
 * produced.
 */
#include "core/templates/ZlibStream.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace album {

InflateStream::InflateStream() { m_ready = inflateInit(&m_stream) == Z_OK; }

InflateStream::~InflateStream()
{
    // A stream whose init failed has nothing to end, so m_ready guards the call.
    if (m_ready)
        inflateEnd(&m_stream);
}

DeflateStream::DeflateStream(int level) { m_ready = deflateInit(&m_stream, level) == Z_OK; }

DeflateStream::~DeflateStream()
{
    if (m_ready)
        deflateEnd(&m_stream);
}

namespace {

// zlib counts in uInt; feed large buffers in pieces.
constexpr qsizetype kChunk = std::numeric_limits<uInt>::max() / 2;

// Caps one call's share. With a 32-bit uInt the cap is 2147483647 bytes, so 5000000000 remaining
// bytes take three calls.
uInt chunkOf(qsizetype remaining) { return static_cast<uInt>(std::min(remaining, kChunk)); }

}  // namespace

std::optional<QByteArray> InflateExactly(const char *data, qsizetype size, qsizetype expected,
                                         QByteArray *error)
{
    auto fail = [error](const char *why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    InflateStream stream;
    if (!stream.valid())
        return fail("zlib could not start");
    QByteArray out(expected, Qt::Uninitialized);
    z_stream *z = stream.get();
    const auto *in = reinterpret_cast<const Bytef *>(data);
    qsizetype inUsed = 0;
    qsizetype outUsed = 0;
    // One spare byte shows whether the stream would give more than expected.
    char spare = 0;
    for (;;) {
        z->next_in = const_cast<Bytef *>(in + inUsed);
        z->avail_in = chunkOf(size - inUsed);
        // A full buffer does not end the loop, because zlib may still have to read the trailer and
        // report Z_STREAM_END. With expected = 10, the call after the tenth byte writes to the
        // spare byte, and any output there proves an eleventh. With expected = 0 the first call
        // already does so.
        const bool intoSpare = outUsed == expected;
        z->next_out = intoSpare ? reinterpret_cast<Bytef *>(&spare)
                                : reinterpret_cast<Bytef *>(out.data() + outUsed);
        z->avail_out = intoSpare ? 1 : chunkOf(expected - outUsed);
        const uInt inBefore = z->avail_in;
        const uInt outBefore = z->avail_out;
        const int rc = inflate(z, Z_NO_FLUSH);
        inUsed += inBefore - z->avail_in;
        const qsizetype produced = outBefore - z->avail_out;
        if (intoSpare && produced > 0)
            return fail("payload longer than its stated length");
        outUsed += produced;
        if (rc == Z_STREAM_END)
            break;
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR)
            return fail("damaged zlib stream");
        if (rc == Z_MEM_ERROR)
            return fail("out of memory");
        if (inBefore == z->avail_in && produced == 0) {
            // No progress: the input ran out, or zlib is stuck on bad data.
            return fail(inUsed >= size ? "zlib stream ends early" : "damaged zlib stream");
        }
    }
    // A valid stream can end early: 8 bytes produced for an expected 10 ends up here.
    if (outUsed != expected)
        return fail("payload shorter than its stated length");
    return out;
}

QByteArray DeflateWhole(const QByteArray &data, int level)
{
    DeflateStream stream(level);
    if (!stream.valid())
        throw std::runtime_error("zlib could not start");
    z_stream *z = stream.get();
    QByteArray out;
    // Only a first estimate, since the bound covers at most one chunk of input; the loop enlarges
    // the buffer when needed.
    out.resize(static_cast<qsizetype>(deflateBound(z, static_cast<uLong>(std::min(data.size(), kChunk)))) + 64);
    qsizetype inUsed = 0;
    qsizetype outUsed = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        // Growing comes before next_out is set, because resize may move the buffer.
        if (out.size() - outUsed < 1024)
            out.resize(out.size() * 2);
        z->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()) + inUsed);
        z->avail_in = chunkOf(data.size() - inUsed);
        z->next_out = reinterpret_cast<Bytef *>(out.data() + outUsed);
        z->avail_out = chunkOf(out.size() - outUsed);
        const uInt inBefore = z->avail_in;
        const uInt outBefore = z->avail_out;
        // True once this call's input reaches the end of the data, and it stays true on repeats
        // that only drain output. Empty data gives 0 + 0 == 0, so the first call already finishes
        // the stream.
        const bool last = inUsed + inBefore == data.size();
        rc = deflate(z, last ? Z_FINISH : Z_NO_FLUSH);
        if (rc == Z_STREAM_ERROR)
            throw std::runtime_error("zlib deflate failed");
        inUsed += inBefore - z->avail_in;
        outUsed += outBefore - z->avail_out;
    }
    out.resize(outUsed);
    return out;
}

}  // namespace album
