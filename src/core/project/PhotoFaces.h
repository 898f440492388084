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
    bool searched(const QString &file) const { return m_faces.contains(file); }
    // The faces of `file`; none for a photo never searched.
    QList<QRect> of(const QString &file) const { return m_faces.value(file); }
    void set(const QString &file, const QList<QRect> &faces) { m_faces.insert(file, faces); }
    void clear() { m_faces.clear(); }
    bool isEmpty() const { return m_faces.isEmpty(); }

private:
    QHash<QString, QList<QRect>> m_faces;
};

// Faces written as plain numbers, four a face (x, y, width, height), as the
// project file keeps them; boxes without area, and a count that is not a
// multiple of four, are left out on reading.
QList<int> FaceNumbers(const QList<QRect> &faces);
QList<QRect> FacesFromNumbers(const QList<int> &numbers);

}  // namespace album
