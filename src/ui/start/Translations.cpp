#include "ui/start/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace korvellin::ui {

namespace {

// Marks the translators installed here, so that a second call can replace them.
constexpr auto TranslatorName = "korvellin-translator";

// Not "C": Qt lists it after a language it does not know ("xx:fr" gives "xx", "C",
// "fr"), where it means nothing; on its own it has no catalog and stays English.
bool isSourceLanguage(const QString& tag)
{
    return QLocale(tag).language() == QLocale::English;
}

// Tries only the user's own languages, a few file look-ups each, and never lists
// a folder: start-up pays for one catalog, not for the set installed.
void installCatalog(const QStringList& languages, const QString& catalog, const QString& folder)
{
    for (const QString& tag : languages) {
        if (isSourceLanguage(tag))
            return;
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(QLocale(tag), catalog, QStringLiteral("_"), folder)) {
            translator->setObjectName(TranslatorName);
            QCoreApplication::installTranslator(translator.release());
            return;
        }
    }
}

} // namespace

void installTranslations(const QStringList& languages)
{
    QCoreApplication* application = QCoreApplication::instance();
    // A translator removes itself from the application when it is deleted.
    qDeleteAll(application->findChildren<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly));
    installCatalog(languages, QStringLiteral("korvellin"), QStringLiteral(":/i18n"));
    installCatalog(languages, QStringLiteral("qtbase"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void installTranslations()
{
    installTranslations(QLocale::system().uiLanguages());
}

} // namespace korvellin::ui
