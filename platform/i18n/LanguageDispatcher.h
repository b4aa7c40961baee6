// The active language of the whole process. Switching it installs the translators of
// that language for every translation file compiled into the binaries, so that every
// open screen retranslates at once (through QEvent::LanguageChange) and later screens
// come up in it; it also switches the conventions numbers and dates are written in.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace i18n {

enum Language : int { Portuguese = 1, Spanish = 2, English = 3 };

class LanguageDispatcher {
public:
    static LanguageDispatcher &instance();
    ~LanguageDispatcher();

    int activeLanguage() const { return m_active; }
    // Throws std::out_of_range for a number that is not a language.
    void setActiveLanguage(int language);
    // The resource paths of the translation files in use (none for Portuguese).
    const QStringList &loadedFiles() const { return m_files; }

    // "pt", "es" or "en".
    static QString suffix(int language);

private:
    LanguageDispatcher() = default;
    void unload();

    int m_active = Portuguese;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QStringList m_files;
};

inline int activeLanguage() { return LanguageDispatcher::instance().activeLanguage(); }
inline void setActiveLanguage(int language) { LanguageDispatcher::instance().setActiveLanguage(language); }

} // namespace i18n
