// The window in French and in English: the language chosen, the catalogue of translations, and every text
// a user can meet on every page, sub-page, menu and dialog.

#include "Language.h"
#include "FileMenu.h"
#include "LanguageCheck.h"
#include "PageScreens.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QTabBar>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// A locale name, the stored choice and the language expected for them.
struct SystemCase {
    const char* locale;
    LanguageChoice choice;
    ShownLanguage shown;
};

// With the system choice, any French locale gives French and every other locale, "C" included,
// gives English; a forced choice overrides the locale.
TEST(LanguageChoiceTest, FrenchForAnyFrenchLocaleEnglishOtherwiseUnlessForced) {
    const SystemCase cases[] = {
        {"fr_FR", LanguageChoice::System, ShownLanguage::French},
        {"fr_CA", LanguageChoice::System, ShownLanguage::French},
        {"fr_BE", LanguageChoice::System, ShownLanguage::French},
        {"en_US", LanguageChoice::System, ShownLanguage::English},
        {"de_DE", LanguageChoice::System, ShownLanguage::English},
        {"C", LanguageChoice::System, ShownLanguage::English},
        {"en_GB", LanguageChoice::French, ShownLanguage::French},
        {"fr_FR", LanguageChoice::English, ShownLanguage::English},
    };
    for (const SystemCase& c : cases)
        EXPECT_EQ(LanguageShown(c.choice, QLocale(QString::fromLatin1(c.locale))), c.shown) << c.locale;
}

TEST(LanguageChoiceTest, TheChoiceIsKeptInTheSettings) {
    // A fresh file, so the first read finds no stored choice and gives System.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    EXPECT_EQ(StoredLanguageChoice(settings), LanguageChoice::System);
    for (LanguageChoice choice : {LanguageChoice::English, LanguageChoice::French, LanguageChoice::System}) {
        StoreLanguageChoice(settings, choice);
        // A separate settings object on the same ini file reads the value back after each store.
        QSettings reread(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        EXPECT_EQ(StoredLanguageChoice(reread), choice);
    }
}

// One message of the catalogue: where it is used, the French source and its English translation.
struct Message {
    QString context;
    QString source;
    QString translation;
    // False when the translation carries a type attribute, as Qt Linguist marks unfinished
    // entries.
    bool finished = true;
};

// Streams the Qt Linguist file: each name element sets the current context, each message element
// starts an entry, and the following source and translation elements fill it. An unreadable file
// gives an empty list, which the first catalogue test catches by its size check.
QList<Message> catalogue() {
    QFile file(QStringLiteral(TEST_DATA_DIR "/../../translations/tessaro_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // In this format a name element only appears as a context's name, before its messages.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, true});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

// Finds %1 to %9 and their %L forms, drops the L so both forms compare equal, and sorts the list
// so the placeholders may appear in any order. Only one digit is read, so %12 counts as %1.
QStringList placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured().remove(u'L');
    found.sort();
    return found;
}

TEST(TranslationCatalogueTest, EveryTextHasAnEnglishTranslationThatKeepsItsPlaceholders) {
    const QList<Message> messages = catalogue();
    ASSERT_GT(messages.size(), 100) << "translations/tessaro_en.ts is missing or nearly empty";
    for (const Message& m : messages) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        // A translation must be non-empty and not marked unfinished.
        EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << where;
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
        // A source with a keyboard accelerator needs one in its translation, and the other way
        // round.
        EXPECT_EQ(m.translation.count(u'&') > 0, m.source.count(u'&') > 0)
            << where << " (keyboard accelerator)";
        EXPECT_EQ(m.translation.endsWith(QStringLiteral("...")), m.source.endsWith(QStringLiteral("...")))
            << where << " (a command that asks more ends with ...)";
    }
}

TEST(TranslationCatalogueTest, FrenchSourcesAreFrenchAndEnglishTranslationsEnglish) {
    // Matches a space that is not a no-break one before a colon, question mark or exclamation
    // mark, or a word character directly before ? or !; a colon directly after a word is not
    // matched.
    const QRegularExpression spaceBeforeMark(QStringLiteral("[^\\x{00a0}\\x{202f}] [:?!]|\\w[?!]"));
    for (const Message& m : catalogue()) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        // Each helper returns the words of the other language found in a text; any such word fails
        // the test.
        EXPECT_EQ(language_check::englishIn(m.source), QStringList()) << where;
        EXPECT_EQ(language_check::frenchIn(m.translation), QStringList())
            << where << " -> " << m.translation.toStdString();
        // French typography: a no-break space before « : ? ! », never an ordinary one or none.
        EXPECT_FALSE(m.source.contains(spaceBeforeMark)) << where;
    }
}

// A window over nine statements, three participants and a few ratings, clustered and shown on every page,
// built after the language is installed; its data are names that read the same in both languages.
class WindowLanguageTest : public WindowFixture, public ::testing::WithParamInterface<ShownLanguage> {
  protected:
    // Translations are installed before any window is built, so every text is created in the
    // language under test.
    void SetUp() override { translations = std::make_unique<Translations>(GetParam()); }
    void TearDown() override {
        // The window goes before the translations it was built with.
        window.reset();
        translations.reset();
    }

    void openEveryPage() {
        window = makeWindow();
        Study& s = window->study();
        for (int k = 1; k <= 9; ++k)
            addStatement(s, QStringLiteral("S%1").arg(k));
        for (const char* name : {"P1", "P2", "P3"})
            addParticipant(s, {QString::fromLatin1(name), QStringLiteral("G")});
        addSort(s, QStringLiteral("P1"), QStringLiteral("1 2 3\r\n4 5\r\n6 7 8 9"));
        addSort(s, QStringLiteral("P2"), QStringLiteral("1 2\r\n3\r\n4 5\r\n6 7 8 9"));
        addSort(s, QStringLiteral("P3"), QStringLiteral("1 2 3\r\n4 5\r\n6 7\r\n8 9"));
        // Keeps the rating list's first entry and adds three tab-separated rating lines.
        s.RatingList = {s.RatingList.value(0), QStringLiteral("1\t1\t5"), QStringLiteral("2\t1\t4"),
                        QStringLiteral("1\t4\t2")};
        window->StudyEdited();
        ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
        // Clusters are computed, three are kept, and imported on the Adjust page so the display
        // page has content.
        PageOf<ClusterPage>(*window)->RunClusterClick();
        On<ClusterPage>(*window).NbCluster->setValue(3);
        ASSERT_TRUE(window->ShowPage(TForm1::Adjust));
        On<AdjustPage>(*window).ImportCluster->click();
        // Visits each page from Participants to Display in turn, letting each draw.
        for (int page = TForm1::Participants; page <= TForm1::Display; ++page) {
            window->ShowPage(page);
            QCoreApplication::processEvents();
        }
        // Every sub-page once, so that its charts are drawn with their titles.
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
            }
    }

    // Every text the window can show: captions, hints, accessible names, menus, tabs, table headers,
    // the titles the charts draw; each with where it was found.
    QList<QPair<QString, QString>> shownTexts() const {
        QList<QPair<QString, QString>> texts;
        // Skips blank texts and labels each one with its object's name and what kind of text it
        // is.
        auto add = [&texts](const QObject* o, const char* what, const QString& text) {
            if (!text.trimmed().isEmpty())
                texts.append({o->objectName() + QStringLiteral(" ") + QString::fromLatin1(what), text});
        };
        add(window.get(), "title", window->windowTitle());
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            add(w, "tooltip", w->toolTip());
            add(w, "accessible name", w->accessibleName());
            add(w, "accessible description", w->accessibleDescription());
            // A window title is taken only from top-level widgets.
            add(w, "window title", w->isWindow() ? w->windowTitle() : QString());
            if (auto* b = qobject_cast<const QAbstractButton*>(w))
                add(w, "caption", b->text());
            if (auto* l = qobject_cast<const QLabel*>(w))
                add(w, "label", l->text());
            if (auto* g = qobject_cast<const QGroupBox*>(w))
                add(w, "title", g->title());
            if (auto* m = qobject_cast<const QMenu*>(w))
                add(w, "menu title", m->title());
            if (auto* t = qobject_cast<const QTabBar*>(w))
                for (int i = 0; i < t->count(); ++i) {
                    add(w, "tab", t->tabText(i));
                    add(w, "tab tooltip", t->tabToolTip(i));
                }
            // One header per model column, for every item view that has a model.
            if (auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
                for (int c = 0; c < v->model()->columnCount(); ++c)
                    add(w, "column header", v->model()->headerData(c, Qt::Horizontal).toString());
            }
            if (auto* chart = qobject_cast<const ChartView*>(w)) {
                add(w, "chart title", chart->model.title.text);
                add(w, "axis title", chart->model.left.title.text);
                add(w, "axis title", chart->model.bottom.title.text);
                add(w, "axis title", chart->model.depth.title.text);
                for (const ChartSeries& series : chart->model.series)
                    add(w, "series title", series.title);
            }
        }
        for (const QAction* a : window->findChildren<QAction*>()) {
            add(a, "action", a->text());
            // Qt's default action tooltip is the text without its ampersand, so only a tooltip of
            // its own is checked.
            if (a->toolTip() != QString(a->text()).remove(u'&'))
                add(a, "action tooltip", a->toolTip());
            add(a, "status tip", a->statusTip());
        }
        return texts;
    }

    std::unique_ptr<Translations> translations;
    std::unique_ptr<TForm1> window;
};

TEST_P(WindowLanguageTest, EveryTextOfEveryPageMenuAndDialogIsInTheLanguageShown) {
    openEveryPage();
    const QList<QPair<QString, QString>> texts = shownTexts();
    // A guard that the window was built and walked at all.
    ASSERT_GT(texts.size(), 200);
    for (const auto& [where, text] : texts) {
        // A French window must contain no English words and an English window no French ones.
        const QStringList wrong = GetParam() == ShownLanguage::French ? language_check::englishIn(text)
                                                                      : language_check::frenchIn(text);
        EXPECT_EQ(wrong, QStringList()) << where.toStdString() << ": " << text.toStdString();
    }
}

TEST_P(WindowLanguageTest, NewProjectsNameTheirFirstVariableInTheLanguageShown) {
    window = makeWindow();
    const QString variable =
        GetParam() == ShownLanguage::French ? QStringLiteral("Priorité") : QStringLiteral("Priority");
    // A new project's first rating list entry ends with a tab and the variable's name in the
    // language shown.
    EXPECT_TRUE(window->study().RatingList.value(0).endsWith(u'\t' + variable))
        << window->study().RatingList.value(0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest,
                         ::testing::Values(ShownLanguage::French, ShownLanguage::English),
                         [](const auto& info) {
                             // Gives the two instances readable names in the test output.
                             return info.param == ShownLanguage::French ? "French" : "English";
                         });

class LanguageMenuTest : public WindowFixture {};

TEST_F(LanguageMenuTest, TheFileMenuShowsTheStoredChoiceAndKeepsANewOneForTheNextStart) {
    // Stored before the window is built, so the menu must read it on creation.
    StoreLanguageChoice(settings, LanguageChoice::English);
    auto window = makeWindow();
    FileMenu* menu = window->findChild<FileMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->EnglishLanguage->isChecked());
    EXPECT_FALSE(menu->SystemLanguage->isChecked());

    // Choosing French stores it and checks it, and shows one message saying it applies at the next
    // start.
    menu->FrenchLanguage->trigger();
    EXPECT_EQ(StoredLanguageChoice(settings), LanguageChoice::French);
    EXPECT_TRUE(menu->FrenchLanguage->isChecked());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("prochain démarrage")))
        << dialogs.messages.first().toStdString();

    menu->SystemLanguage->trigger();
    EXPECT_EQ(StoredLanguageChoice(settings), LanguageChoice::System);
}

} // namespace
