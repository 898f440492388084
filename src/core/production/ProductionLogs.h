#pragma once

#include <QStringList>

#include <functional>

namespace album {

// A player log of the production window: every line starts with the log's
// line count plus one, written directly before the text ("1B-创建FLASH控件完成！").
class NumberedLog {
public:
    void add(const QString &text);
    void clear() { m_lines.clear(); }
    const QStringList &lines() const { return m_lines; }
    void setListener(std::function<void(const QString &line)> listener) { m_listener = std::move(listener); }

private:
    QStringList m_lines;
    std::function<void(const QString &)> m_listener;
};

// The encoder log: at most kMaxLines lines, the oldest dropping out first.
class EncoderLog {
public:
    static constexpr int kMaxLines = 32000;

    void add(const QString &line);
    void clear() { m_lines.clear(); }
    const QStringList &lines() const { return m_lines; }
    void setListener(std::function<void(const QString &line)> listener) { m_listener = std::move(listener); }

private:
    QStringList m_lines;
    std::function<void(const QString &)> m_listener;
};

}  // namespace album
