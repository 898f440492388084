#pragma once

#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

namespace album {

// Qt's own translations into Chinese (its file dialogs, message box buttons,
// the context menus of text fields…), installed in the application while
// this object lives, with Chinese (China) as the default locale. The program is Chinese whatever the user's locale, so
// Qt's texts are Chinese too. Read from Qt's translations folder
// (QLibraryInfo::TranslationsPath; Debian's qt6-translations-l10n).
class QtTranslations {
public:
    explicit QtTranslations(const QString &folder = defaultFolder());
    ~QtTranslations();
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    static QString defaultFolder();
    // Whether Qt's catalogue was found and installed.
    bool loaded() const { return m_installed != nullptr; }

private:
    QLocale m_locale;  // the default locale before
    std::unique_ptr<QTranslator> m_installed;
};

}  // namespace album
