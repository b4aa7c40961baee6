// Loads and unloads the translators of the chosen language.
#include "LanguageDispatcher.h"

#include "Format.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <stdexcept>

namespace i18n {

LanguageDispatcher &LanguageDispatcher::instance()
{
    static LanguageDispatcher d;
    return d;
}

LanguageDispatcher::~LanguageDispatcher()
{
    // At process exit the application may already be gone; the translators die with it.
    if (!QCoreApplication::instance())
        for (auto &t : m_translators)
            (void)t.release();
}

QString LanguageDispatcher::suffix(int language)
{
    switch (language) {
    case Portuguese: return QStringLiteral("pt");
    case Spanish: return QStringLiteral("es");
    case English: return QStringLiteral("en");
    }
    throw std::out_of_range("unknown language " + std::to_string(language));
}

void LanguageDispatcher::unload()
{
    for (auto &t : m_translators)
        QCoreApplication::removeTranslator(t.get());
    m_translators.clear();
    m_files.clear();
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    const QString lang = suffix(language); // validates before anything changes
    unload();
    m_active = language;

    // Number and date conventions: only English writes numbers differently.
    db::FormatSettings::current() =
        language == English ? db::FormatSettings::english() : db::FormatSettings::brazilian();
    QLocale::setDefault(language == English ? QLocale(QLocale::English, QLocale::UnitedStates)
                        : language == Spanish ? QLocale(QLocale::Spanish, QLocale::Spain)
                                              : QLocale(QLocale::Portuguese, QLocale::Brazil));

    if (language != Portuguese) {
        const QStringList names = QDir(QStringLiteral(":/i18n"))
                                      .entryList({QStringLiteral("*_%1.qm").arg(lang)}, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            auto t = std::make_unique<QTranslator>();
            const QString path = QStringLiteral(":/i18n/") + name;
            if (t->load(path)) {
                m_files << path;
                m_translators.push_back(std::move(t));
            }
        }
    }
    // Installing sends LanguageChange to every widget; Portuguese needs an explicit
    // event because there is nothing to install.
    for (auto &t : m_translators)
        QCoreApplication::installTranslator(t.get());
    if (m_translators.empty() && QCoreApplication::instance()) {
        QEvent ev(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &ev);
    }
    // The application posts the change to its windows; deliver it now so that every
    // open screen reads in the new language when this returns.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace i18n
