#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace album {

// A parsed INI text: "[section]" lines open a section, "key=value" lines
// belong to the section above them. Section and key names are matched
// without regard to letter case, names and values are trimmed of blanks,
// the first of duplicate keys counts, and lines starting with ";" or "#"
// are comments. A missing section or key reads as empty text.
class IniText {
public:
    static IniText parse(const QString &text);

    QString value(const QString &section, const QString &key) const;
    bool contains(const QString &section, const QString &key) const;

private:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    const Entry *find(const QString &section, const QString &key) const;

    QVector<Entry> m_entries;
};

}  // namespace album
