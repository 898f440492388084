#include "app/frame/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace album {

QtTranslations::QtTranslations(const QString &folder) : m_locale(QLocale())
{
    // The names of file types in the file dialog follow the locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // "qt" is Qt's catalogue of catalogues: it brings in qtbase,
    // qtmultimedia and the other modules' translations.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator.get()))
        m_installed = std::move(translator);
}

QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(m_installed.get());
    QLocale::setDefault(m_locale);
}

QString QtTranslations::defaultFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace album
