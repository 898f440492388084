/*
 * Builds the UTF-8 exception text from path and reason, and keeps both separately for callers that
 * need them.
 */
#include "core/templates/PackageError.h"

namespace album {

PackageError::PackageError(const QString &file, const QString &reason)
    : std::runtime_error((QStringLiteral("模板文件已损坏：") + file + QStringLiteral(" (") + reason
                          + QLatin1Char(')'))
                             .toStdString()),
      m_file(file), m_reason(reason)
{
}

}  // namespace album
