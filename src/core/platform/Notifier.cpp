/*
 * Prints a message to standard error as UTF-8, whatever the locale.
 */
#include "core/platform/Notifier.h"

#include <cstdio>

namespace album {

void StderrNotifier::MessageBox(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

}  // namespace album
