/*
 * Wraps one OpenCC handle, opened in the constructor and closed with the object. Whenever
 * conversion is not possible, the text comes back unchanged.
 */
#include "core/music_lyrics/ksc/ChineseScriptConverter.h"

#include <opencc.h>

namespace album {

namespace {

const char *configOfScript(const QString &script)
{
    if (script == QLatin1String("jianti"))
        return "t2s.json";
    if (script == QLatin1String("fanti"))
        return "s2t.json";
    return nullptr;
}

// OpenCC allocates the converted text, so its own function has to release it.
struct ConvertedTextFree {
    void operator()(char *text) const { opencc_convert_utf8_free(text); }
};

}  // namespace

void ChineseScriptConverter::Closer::operator()(void *handle) const { opencc_close(handle); }

ChineseScriptConverter::ChineseScriptConverter(const QString &script)
{
    const char *config = configOfScript(script);
    if (!config)
        return;
    opencc_t handle = opencc_open(config);
    // opencc_open() reports failure as -1, not as null. Storing that value would make isOpen()
    // true and pass it to opencc_close().
    if (handle != reinterpret_cast<opencc_t>(-1))
        m_handle.reset(handle);
}

QString ChineseScriptConverter::convert(const QString &text) const
{
    if (!m_handle || text.isEmpty())
        return text;
    const QByteArray input = text.toUtf8();
    const std::unique_ptr<char, ConvertedTextFree> output(
        opencc_convert_utf8(m_handle.get(), input.constData(), size_t(input.size())));
    if (!output)
        return text;
    return QString::fromUtf8(output.get());
}

}  // namespace album
