/*
 * Maps an edition to its fixed texts, and a command line word back to its edition; editionWord()
 * and parseEditionWord() must use the same two words.
 */
#include "core/project/Edition.h"

namespace album {

QString programTitle(Edition edition)
{
    return edition == Edition::Lite ? QStringLiteral("Velquor自动套版电子相册-轻巧版")
                                    : QStringLiteral("Velquor自动套版电子相册");
}

QString mainWindowCaption()
{
    return QStringLiteral("Velquor自动套版电子相册");
}

QString editionLabelText(Edition edition)
{
    return edition == Edition::Lite ? QStringLiteral("轻巧版 15.6") : QStringLiteral("专业版 15.6");
}

QString editionFolderPrefix(Edition edition)
{
    // Empty for the other edition, so it can be put before a folder name without a check.
    return edition == Edition::Lite ? QStringLiteral("2_") : QString();
}

QString editionWord(Edition edition)
{
    return edition == Edition::Lite ? QStringLiteral("lite") : QStringLiteral("pro");
}

// The match is exact, so "Lite" is refused. On false `*edition` keeps its earlier value; the
// pointer must not be null.
bool parseEditionWord(const QString &word, Edition *edition)
{
    if (word == QLatin1String("lite")) {
        *edition = Edition::Lite;
        return true;
    }
    if (word == QLatin1String("pro")) {
        *edition = Edition::Professional;
        return true;
    }
    return false;
}

}  // namespace album
