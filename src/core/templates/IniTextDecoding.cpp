/*
 * Decodes bytes of unknown encoding by trying one reading after another. UTF-8 comes first and
 * must fit without error; GBK follows, through Qt and then through iconv. Each attempt returns
 * nothing instead of partial text, so DecodeIniBytes() can simply move on to the next.
 */
#include "core/templates/IniTextDecoding.h"

#include <QStringDecoder>

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace album {

namespace {

// Owns one iconv conversion descriptor.
class IconvHandle {
public:
    IconvHandle(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (valid())
            iconv_close(m_cd);
    }
    // A copy would close the same descriptor a second time.
    IconvHandle(const IconvHandle &) = delete;
    IconvHandle &operator=(const IconvHandle &) = delete;

    // iconv_open reports failure as -1, not as null.
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    // In stateless mode a sequence cut off at the end of the bytes counts as an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

}  // namespace

std::optional<QString> DecodeGbkWithIconv(const QByteArray &bytes)
{
    IconvHandle cd("UTF-8", "GBK");
    if (!cd.valid())
        return std::nullopt;
    // Two GBK bytes become at most three bytes of UTF-8 and an ASCII byte stays one, so twice the
    // input is room enough.
    std::vector<char> out(static_cast<size_t>(bytes.size()) * 2 + 16);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char *outPtr = out.data();
    size_t outLeft = out.size();
    if (iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return std::nullopt;
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size() - outLeft));
}

std::optional<QString> DecodeGbkWithQt(const QByteArray &bytes)
{
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString DecodeIniBytes(const QByteArray &bytes)
{
    // This order matters: many UTF-8 byte sequences also pass as GBK and would come out as wrong
    // characters.
    if (std::optional<QString> text = strictUtf8(bytes))
        return *text;
    if (std::optional<QString> text = DecodeGbkWithQt(bytes))
        return *text;
    if (std::optional<QString> text = DecodeGbkWithIconv(bytes))
        return *text;
    // Neither reading fits: keep what UTF-8 makes of it, with replacement marks.
    return QString::fromUtf8(bytes);
}

}  // namespace album
