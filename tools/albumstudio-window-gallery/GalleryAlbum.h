#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace album {
class TForm1;
}

namespace album::gallery {

// A program folder of its own for the gallery's windows, using the content
// installed beside the gallery, and a few generated photos.
class GalleryAlbum {
public:
    GalleryAlbum();
    bool ok() const { return m_ok; }
    QString programFolder() const;
    const QStringList &photos() const { return m_photos; }
    QStringList songs() const;
    QStringList lyrics() const;

    // Adds the photos, the sample song (twice) and its lyrics to the window's album.
    void load(TForm1 &window) const;

private:
    QTemporaryDir m_dir;
    QStringList m_photos;
    bool m_ok = false;
};

}  // namespace album::gallery
