#pragma once

#include <QByteArray>

#include <zlib.h>

#include <optional>

namespace album {

// Owns one zlib inflate stream and ends it when it goes.
class InflateStream {
public:
    InflateStream();
    ~InflateStream();
    InflateStream(const InflateStream &) = delete;
    InflateStream &operator=(const InflateStream &) = delete;

    bool valid() const { return m_ready; }
    z_stream *get() { return &m_stream; }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

// Owns one zlib deflate stream and ends it when it goes.
class DeflateStream {
public:
    explicit DeflateStream(int level);
    ~DeflateStream();
    DeflateStream(const DeflateStream &) = delete;
    DeflateStream &operator=(const DeflateStream &) = delete;

    bool valid() const { return m_ready; }
    z_stream *get() { return &m_stream; }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

// Inflates one complete zlib stream whose output must be exactly `expected`
// bytes. Returns nothing when the stream is damaged, ends early, or would
// give more than `expected` bytes; `error` then says why.
std::optional<QByteArray> InflateExactly(const char *data, qsizetype size, qsizetype expected,
                                         QByteArray *error);

// One complete zlib stream (header, deflate data, Adler-32) of `data`.
QByteArray DeflateWhole(const QByteArray &data, int level = Z_BEST_COMPRESSION);

}  // namespace album
