#pragma once

#include <QString>

#include <stdexcept>

namespace album {

// A picture file that cannot be read or written. The message always names the
// file, so the default error report tells the user which photo is at fault.
class PictureError : public std::runtime_error {
public:
    PictureError(const QString &path, const QString &reason)
        : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString()),
          m_path(path),
          m_reason(reason)
    {
    }

    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

}  // namespace album
