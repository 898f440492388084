#pragma once

#include <QHash>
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
    void clear() { m_faces.clear(); }
    bool isEmpty() const { return m_faces.isEmpty(); }

private:
    QHash<QString, QList<QRect>> m_faces;
};

}  // namespace album
