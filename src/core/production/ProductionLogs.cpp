/*
 * Stores log lines and then hands each to the listener, if one is set.
 */
#include "core/production/ProductionLogs.h"

namespace album {

void LogLines::append(const QString &line)
{
    m_lines.append(line);
    if (m_listener)
        m_listener(line);
}

void NumberedLog::add(const QString &text)
{
    append(QString::number(m_lines.size() + 1) + text);
}

void EncoderLog::add(const QString &line)
{
    // Makes room first, so the listener never finds more than kMaxLines lines.
    if (m_lines.size() > kMaxLines - 1)
        m_lines.removeFirst();
    append(line);
}

}  // namespace album
