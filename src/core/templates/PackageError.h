#pragma once

#include <QString>

#include <stdexcept>

namespace album {

// A template package that cannot be read or unwrapped: missing, truncated,
// a length that does not fit the data, or a damaged zlib stream. The text
// names the file.
class PackageError : public std::runtime_error {
public:
    PackageError(const QString &file, const QString &reason);

    const QString &file() const { return m_file; }
    const QString &reason() const { return m_reason; }

private:
    QString m_file;
    QString m_reason;
};

}  // namespace album
