/*
 * Replaces a file's contents so that the old file stays until the new one is complete. The bytes
 * go to a temporary file with a random name, which is then closed and renamed over the target. A
 * step that fails throws a PictureError, and the destructor of the temporary removes what was
 * written.
 */
#include "core/image/ReplaceFile.h"

#include "core/image/PictureError.h"
#include "core/platform/SystemErrorText.h"
#include "core/platform/UniqueFd.h"
#include "core/platform/WriteWhole.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace album {

namespace {

// The temporary file beside the target; removed unless it was renamed over it.
class TemporaryBeside {
public:
    explicit TemporaryBeside(const QString &target)
    {
        for (int attempt = 0; attempt < 16; ++attempt) {
            // Beside the target means in the same directory, because rename() cannot move a file
            // across file systems.
            m_name = QFile::encodeName(target) + '.' +
                     QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
            m_fd = UniqueFd(::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            // Only a name already taken leads to another try, with a fresh random one.
            if (m_fd.valid() || errno != EEXIST)
                break;
        }
        m_error = m_fd.valid() ? 0 : errno;
    }
    ~TemporaryBeside()
    {
        m_fd.reset();
        // A failed open created nothing here, and after the rename the temporary name is no longer
        // ours to remove.
        if (!m_renamed && m_error == 0)
            ::unlink(m_name.constData());
    }
    TemporaryBeside(const TemporaryBeside &) = delete;
    TemporaryBeside &operator=(const TemporaryBeside &) = delete;

    int openError() const { return m_error; }
    int fd() const { return m_fd.get(); }

    // Closes the file and puts it in the target's place; 0 or the errno value.
    int renameOver(const QString &target)
    {
        // Closing first lets a late write error surface while the target is still untouched.
        if (const int error = m_fd.close())
            return error;
        if (::rename(m_name.constData(), QFile::encodeName(target).constData()) != 0)
            return errno;
        m_renamed = true;
        return 0;
    }

private:
    QByteArray m_name;
    UniqueFd m_fd;
    int m_error = 0;
    bool m_renamed = false;
};

}  // namespace

void ReplaceFileContents(const QString &path, const QByteArray &bytes)
{
    TemporaryBeside temporary(path);
    if (temporary.openError())
        throw PictureError(path, QStringLiteral("无法创建文件（%1）").arg(systemErrorText(temporary.openError())));
    if (const int error = writeWhole(temporary.fd(), bytes.constData(), bytes.size()))
        throw PictureError(path, QStringLiteral("无法写入文件（%1）").arg(systemErrorText(error)));
    if (const int error = temporary.renameOver(path))
        throw PictureError(path, QStringLiteral("无法写入文件（%1）").arg(systemErrorText(error)));
}

}  // namespace album
