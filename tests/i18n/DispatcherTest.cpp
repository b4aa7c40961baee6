// The language dispatcher: switching loads the compiled translations of the language,
// open widgets retranslate at once, and English switches the number conventions.
#include "Format.h"
#include "LanguageDispatcher.h"
#include "../ui/QtApp.h"

#include <QEvent>
#include <QLabel>
#include <gtest/gtest.h>

namespace {
// A screen-like widget that rebuilds its texts on a language change.
class I18nProbe : public QLabel {
public:
    // Sets the text without touching the counter, so a probe built after a switch starts with 0
    // retranslations and already shows the active language.
    I18nProbe() { retranslateUi(); }
    int retranslations = 0;

protected:
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange) {
            ++retranslations;
            retranslateUi();
        }
        // The base class still gets the event, language change included, since QLabel does its own
        // work in changeEvent.
        QLabel::changeEvent(e);
    }

private:
    void retranslateUi() { setText(QCoreApplication::translate("I18nProbe", "Fechar a tela")); }
};

struct DispatcherTest : ::testing::Test {
    void SetUp() override { test::qtApp(); }
    // The active language is global and outlives the test. Without this reset the next test would
    // start in the last language set, and the first check of SwitchingRetranslatesOpenWidgets
    // would depend on test order.
    void TearDown() override { i18n::setActiveLanguage(i18n::Portuguese); }
};
} // namespace

TEST_F(DispatcherTest, SwitchingRetranslatesOpenWidgets)
{
    EXPECT_EQ(i18n::activeLanguage(), i18n::Portuguese);
    I18nProbe open;
    open.show();
    EXPECT_EQ(open.text(), QStringLiteral("Fechar a tela"));

    struct Row { int lang; const char *text; };
    for (const Row &r : {Row{i18n::Spanish, "Cerrar la pantalla"}, Row{i18n::English, "Close the screen"},
                         Row{i18n::Portuguese, "Fechar a tela"}}) {
        // No event loop runs between this call and the checks, so the open label must have its new
        // text by the time the call returns.
        i18n::setActiveLanguage(r.lang);
        EXPECT_EQ(i18n::activeLanguage(), r.lang);
        EXPECT_EQ(open.text(), QString::fromUtf8(r.text)) << r.lang;
        I18nProbe later; // comes up in the active language
        EXPECT_EQ(later.text(), QString::fromUtf8(r.text)) << r.lang;
    }
    // Three switches give at least one event each. The bound is open upwards because a switch may
    // install several translators, and Qt can announce each one.
    EXPECT_GE(open.retranslations, 3);
}

TEST_F(DispatcherTest, LoadsEveryCompiledFileOfTheLanguage)
{
    i18n::setActiveLanguage(i18n::Spanish);
    EXPECT_TRUE(i18n::LanguageDispatcher::instance().loadedFiles().contains(QStringLiteral(":/i18n/i18ntest_es.qm")));
    for (const QString &f : i18n::LanguageDispatcher::instance().loadedFiles())
        EXPECT_TRUE(f.endsWith(QStringLiteral("_es.qm"))) << f.toStdString();
    // Portuguese is the language of the source texts, so translate() falls back to them and no
    // file is needed.
    i18n::setActiveLanguage(i18n::Portuguese);
    EXPECT_TRUE(i18n::LanguageDispatcher::instance().loadedFiles().isEmpty());
}

TEST_F(DispatcherTest, EnglishSwitchesTheNumberConventions)
{
    struct Row { int lang; QChar decimal; const char *text; };
    for (const Row &r : {Row{i18n::English, u'.', "1,234.5"}, Row{i18n::Spanish, u',', "1.234,5"},
                         Row{i18n::Portuguese, u',', "1.234,5"}}) {
        i18n::setActiveLanguage(r.lang);
        EXPECT_EQ(db::FormatSettings::current().decimalSeparator, r.decimal);
        EXPECT_EQ(db::formatFloat(QStringLiteral("#,##0.0"), 1234.5), QString::fromUtf8(r.text)) << r.lang;
    }
}

TEST_F(DispatcherTest, UnknownLanguageIsRefusedAndChangesNothing)
{
    // Spanish, not the default, so a refusal that dropped back to Portuguese would be noticed.
    i18n::setActiveLanguage(i18n::Spanish);
    EXPECT_THROW(i18n::setActiveLanguage(4), std::out_of_range);
    EXPECT_THROW(i18n::setActiveLanguage(0), std::out_of_range);
    EXPECT_EQ(i18n::activeLanguage(), i18n::Spanish);
}
