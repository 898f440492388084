#pragma once

#include <QStringList>

#include <functional>

namespace album {

// The lines of one production log and whoever shows them as they arrive.
class LogLines {
public:
    void clear() { m_lines.clear(); }
    const QStringList &lines() const { return m_lines; }
    void setListener(std::function<void(const QString &line)> listener) { m_listener = std::move(listener); }

protected:
    void append(const QString &line);
    QStringList m_lines;

private:
    std::function<void(const QString &)> m_listener;
};

// A player log of the production window: every line starts with the log's
// line count plus one, written directly before the text ("1B-创建FLASH控件完成！").
class NumberedLog : public LogLines {
public:
    void add(const QString &text);
};

// The encoder log: at most kMaxLines lines, the oldest dropping out first.
class EncoderLog : public LogLines {
public:
    static constexpr int kMaxLines = 32000;

    void add(const QString &line);
};

}  // namespace album
