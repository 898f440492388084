/*
 * Turns INI text into a flat list of entries in text order, which find() searches from the front
 * for both value() and contains().
 */
#include "core/templates/IniText.h"

namespace album {

IniText IniText::parse(const QString &text)
{
    IniText ini;
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Trimming also removes the carriage return that splitting at line feeds leaves in CRLF
        // text.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A header without a closing bracket is skipped, and the section before it stays open.
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            if (close > 0)
                section = line.mid(1, close - 1).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        // Splits at the first equals sign only: "a = b=c" gives key "a" and value "b=c".
        ini.m_entries.append({section, line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return ini;
}

const IniText::Entry *IniText::find(const QString &section, const QString &key) const
{
    for (const Entry &entry : m_entries) {
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0
            && entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

QString IniText::value(const QString &section, const QString &key) const
{
    const Entry *entry = find(section, key);
    return entry ? entry->value : QString();
}

bool IniText::contains(const QString &section, const QString &key) const { return find(section, key) != nullptr; }

}  // namespace album
