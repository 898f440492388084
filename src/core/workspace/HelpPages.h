#pragma once

#include <QString>
#include <QUrl>

namespace album {

// The local help page, installed as help/index.html in the program folder.
namespace HelpSection {
inline constexpr const char *kPlayerLibrary = "chajian";  // installing the template player library
inline constexpr const char *kTemplates = "muban";        // the shipped template themes
}  // namespace HelpSection

// The help page's file in `programFolder` (with or without its closing "/").
QString helpPageFile(const QString &programFolder);

// "file:///<programFolder>/help/index.html", followed by "#section" when one is given.
QUrl helpPageUrl(const QString &programFolder, const QString &section = {});

// The notice when the help page is missing or no program would open it.
QString helpPageMissingMessage(const QString &file);
QString helpPageNotOpenedMessage(const QString &file);

}  // namespace album
