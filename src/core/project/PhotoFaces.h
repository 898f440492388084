#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QList>
#include <QRect>
#include <QString>

namespace album {

// The faces found in the album's photos, by photo file (the location the
// photo table records): boxes in the pixels of the upright photo, the width
// and height the table records. A photo that was searched without a face
// has an empty list; one never searched has no entry, so a photo whose faces
// came with the project file is not searched again.
class PhotoFaces {
public:
    // The most faces a photo keeps (the largest ones): enough for a group
    // photo, few enough that choosing a window round them stays quick.
    static constexpr int kMostFaces = 64;

    bool searched(const QString &file) const { return m_faces.contains(file); }
    // The faces of `file`; none for a photo never searched.
    QList<QRect> of(const QString &file) const { return m_faces.value(file); }
    // Keeps the kMostFaces largest of `faces`, in their order.
    void set(const QString &file, const QList<QRect> &faces);
    void clear()
    {
        m_faces.clear();
        m_cutRoundFaces.clear();
    }
    bool isEmpty() const { return m_faces.isEmpty(); }

    // Slot pictures cut round their photo's faces as their row's layout cuts
    // them, by the SHA-1 of their bytes: for these the faces' place in the
    // picture is known. A picture cropped by hand or put in by a refill is
    // another one.
    void markCutRoundFaces(const QByteArray &sha1) { m_cutRoundFaces.insert(sha1); }
    bool cutRoundFaces(const QByteArray &sha1) const { return m_cutRoundFaces.contains(sha1); }

private:
    QHash<QString, QList<QRect>> m_faces;
    QSet<QByteArray> m_cutRoundFaces;
};

}  // namespace album
