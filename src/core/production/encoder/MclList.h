#pragma once

#include <QString>
#include <QStringList>

namespace album {

// A list of source files for a conversion: pictures (kind 8) or sounds (kind 16).
class MclList {
public:
    static constexpr int kPicture = 8;
    static constexpr int kSound = 16;

    void MclListAdd(const QString &path, int kind);
    int count() const { return m_paths.size(); }
    // True and the path when entry `index` exists.
    bool MclListGetName(int index, QString *path) const;
    // Number of picture entries.
    long long MclListGetFrameCount() const;
    // Samples of every sound entry at 44.1 kHz, from the files' lengths.
    long long MclListGetSampleCount() const;

private:
    QStringList m_paths;
    QList<int> m_kinds;
};

}  // namespace album
