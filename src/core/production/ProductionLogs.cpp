#include "production/ProductionLogs.h"

namespace album {

void NumberedLog::add(const QString &text)
{
    const QString line = QString::number(m_lines.size() + 1) + text;
    m_lines.append(line);
    if (m_listener)
        m_listener(line);
}

void EncoderLog::add(const QString &line)
{
    if (m_lines.size() > kMaxLines - 1)
        m_lines.removeFirst();
    m_lines.append(line);
    if (m_listener)
        m_listener(line);
}

}  // namespace album
