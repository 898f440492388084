#pragma once

#include <QString>

#include <memory>

namespace album {

// Converts text to simplified ("jianti", OpenCC's "t2s.json") or traditional
// ("fanti", "s2t.json") Chinese characters. Any other script, or a
// configuration that cannot be opened, leaves text as it is.
class ChineseScriptConverter {
public:
    explicit ChineseScriptConverter(const QString &script);

    bool isOpen() const { return m_handle != nullptr; }
    QString convert(const QString &text) const;

private:
    struct Closer {
        void operator()(void *handle) const;
    };
    std::unique_ptr<void, Closer> m_handle;
};

}  // namespace album
