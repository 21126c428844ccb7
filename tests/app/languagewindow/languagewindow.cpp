// The program's real window in each of its languages. The program takes its
// language from the system locale when it starts (LANG), so every language
// is one start of this program with that locale, a home folder of its own
// and the same virtual display.
//
//   tamvorin_language_window <output folder> --catalogues <folder of the .ts files> [--jobs N]
//       For every language of the program: the library view's "Connections"
//       page, its drawer, its start page and its settings applet, then the
//       edition's view with the demo analyser: the start page, the live-data
//       applet, its share page, a message and the quit question, all at the
//       window's default size of 640 x 480. Every text shown there that is
//       wider than its place and neither elided nor wrapped is listed, by
//       language, with where it is; the run fails when there is one. The
//       screenshots of German, Russian, Chinese and of the language whose
//       translations are longest against English (from the catalogues) stay
//       in the output folder.
//   tamvorin_language_window <output folder> --check <language> [--stand-in <text>]
//       Started with that language's locale: the tool bar, the drawer, the
//       "Connections" page, the quit question and the captions of a PDF
//       report of the live-data applet show the texts the language's
//       catalogues give them (read from the compiled catalogues, not from
//       the program's translators); with --stand-in, a report title the
//       catalogue does not translate yet is shown as <text> by a translator
//       of this program, and the tool bar's font (with Qt's fallback fonts)
//       must have a glyph for every character of <text>. Exit code 1 when
//       one of them does not.
//   (--walk <language> [--shots] is the inner step of the first form; with
//   --widen <factor> every text is that many times as long, for a look at
//   where the window runs out of room first.)

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "tests/support/LanguageWindow.h"
#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/ViewerStandIn.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <QMap>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using TamvorinTest::anyItem;
using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::runFor;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;
using View = TamvorinApplication::TamvorinLinkViewQml;

const QSize DefaultWindowSize(640, 480);
const char ApplicationContext[] = "TamvorinUi::Application";

QString argumentAfter(const QStringList &arguments, const QString &option)
{
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 ? arguments.value(at + 1) : QString();
}

// The window's drawer, opened; false when it does not open.
bool openDrawer(QQuickWindow *window)
{
    QObject *drawer = TamvorinTest::findObject(window, "applicationDrawer");
    if (!drawer)
        return false;
    QMetaObject::invokeMethod(drawer, "open");
    return waitFor(
        [&]() {
            QQuickItem *content = anyItem(window->contentItem(), QStringLiteral("applicationDrawerContentLoader"));
            return drawer->property("opened").toBool() && content && content->isVisible()
                && !TamvorinTest::shownTexts(content).isEmpty();
        },
        10000);
}

void closeDrawer(QQuickWindow *window)
{
    QObject *drawer = TamvorinTest::findObject(window, "applicationDrawer");
    if (!drawer)
        return;
    QMetaObject::invokeMethod(drawer, "close");
    waitFor([&]() { return !drawer->property("visible").toBool(); }, 5000);
}

// A dialog the window opens from one of its dialog components.
QObject *openDialog(QQuickWindow *window, const char *componentProperty)
{
    QVariant dialog;
    const QVariant component = window->property(componentProperty);
    QMetaObject::invokeMethod(window, "openDialogFromComponent", Q_RETURN_ARG(QVariant, dialog),
                              Q_ARG(QVariant, component), Q_ARG(QVariant, QVariantMap()));
    auto *object = dialog.value<QObject *>();
    waitFor([&]() { return object && object->property("opened").toBool(); }, 5000);
    return object;
}

QObject *showMessage(QQuickWindow *window, const QString &title, const QString &text)
{
    QVariant dialog;
    QMetaObject::invokeMethod(window, "showMessage", Q_RETURN_ARG(QVariant, dialog), Q_ARG(QVariant, title),
                              Q_ARG(QVariant, text), Q_ARG(QVariant, false));
    auto *object = dialog.value<QObject *>();
    waitFor([&]() { return object && object->property("opened").toBool(); }, 5000);
    return object;
}

void closeDialog(QObject *dialog)
{
    if (!dialog)
        return;
    QMetaObject::invokeMethod(dialog, "close");
    runFor(400);
}

// The edition's view with the demo analyser connected and its live-data
// applet open with values; null (after saying why) when it does not get there.
QQuickItem *openLiveData(View &view, QQuickWindow *window)
{
    const QString failed = [&]() {
        // The demo instruments are listed under the translated "Demo".
        const QString name = QCoreApplication::translate("Tamvorin::ConnectionDemo", "Demo")
            + QStringLiteral(" DORVANTIX R2x");
        // A search on a busy machine can miss the demo instruments: a second one.
        auto pressed = TamvorinTest::pressDemoInstrument(window, name);
        if (pressed == TamvorinTest::DemoSearch::NotListed)
            pressed = TamvorinTest::pressDemoInstrument(window, name);
        if (pressed != TamvorinTest::DemoSearch::Pressed)
            return QStringLiteral("the Connections page did not offer the demo analyser (%1)").arg(int(pressed));
        if (!waitFor([&]() { return TamvorinTest::isConnectedTo(view.controller()->deviceProvider()); }, 30000))
            return QStringLiteral("the demo analyser did not connect");
        return QString();
    }();
    if (!failed.isEmpty()) {
        check(false, failed);
        return nullptr;
    }
    QQuickItem *root = window->contentItem();
    waitFor([&]() { return !visibleItems(root, QStringLiteral("appletButton0")).isEmpty(); }, 15000);
    runFor(1000);
    QQuickItem *applet = nullptr;
    for (int attempt = 0; attempt < 3 && !applet; ++attempt) {
        QQuickItem *button = visibleItems(root, QStringLiteral("appletButton0")).value(0);
        if (button && TamvorinTest::waitUntilSteady(button, 5000))
            click(window, button);
        waitFor(
            [&]() {
                QQuickItem *shown = visibleItems(root, QStringLiteral("skarvethApplet")).value(0);
                auto *controller = shown ? shown->property("appletController").value<QObject *>() : nullptr;
                if (shown && shown->opacity() > 0.99 && controller
                    && controller->property("hasMeasurementData").toBool())
                    applet = shown;
                return applet != nullptr;
            },
            10000);
    }
    check(applet != nullptr, QStringLiteral("the live-data applet opens with the analyser's values"));
    return applet;
}

// The applet's page of that index, through its tab in the footer as the
// user chooses it.
bool showAppletPage(QQuickWindow *window, QQuickItem *applet, int index)
{
    const auto shownPage = [&]() { return applet->property("currentAppletPageIndex").toInt() == index; };
    QQuickItem *tabBar = applet->property("appletTabBar").value<QQuickItem *>();
    for (int attempt = 0; attempt < 3 && !shownPage(); ++attempt) {
        QList<QQuickItem *> stack{ tabBar };
        QQuickItem *tab = nullptr;
        while (tabBar && !stack.isEmpty() && !tab) {
            QQuickItem *item = stack.takeLast();
            if (item->isVisible() && item->property("tabIndex").isValid()
                && item->property("tabIndex").toInt() == index)
                tab = item;
            stack.append(item->childItems());
        }
        if (tab && TamvorinTest::waitUntilSteady(tab, 5000))
            click(window, tab);
        waitFor(shownPage, 3000);
    }
    runFor(1200); // the page's fade
    return shownPage();
}

// --- One language: the texts that do not fit -------------------------------

class Walk
{
public:
    Walk(QString language, QDir out, bool shots)
        : m_language(std::move(language)), m_out(std::move(out)), m_shots(shots)
    {
    }

    // What the window shows now: every text that does not fit, on the
    // standard output; with screenshots, the window as <language>_<page>.png.
    void inspect(QQuickWindow *window, const QString &page)
    {
        runFor(300);
        const QList<TamvorinTest::TextOverflow> overflows = TamvorinTest::textOverflows(window->contentItem(), window);
        for (const TamvorinTest::TextOverflow &overflow : overflows) {
            std::printf("OVERFLOW\t%s\t%s\t%s\t%s\t%.0f > %.0f\n", qPrintable(m_language), qPrintable(page),
                        qPrintable(QString(overflow.text).replace(QLatin1Char('\n'), QLatin1String("\\n"))),
                        qPrintable(overflow.place), overflow.needed, overflow.available);
        }
        std::printf("PAGE\t%s\t%s\t%d\n", qPrintable(m_language), qPrintable(page), int(overflows.size()));
        std::fflush(stdout);
        if (m_shots)
            TamvorinTest::grab(window, m_out.filePath(QStringLiteral("%1_%2.png").arg(m_language, page)));
    }

    // The view's root window, shown and exposed; null (and `what` failed) otherwise.
    QQuickWindow *shownWindow(View &view, const QString &what)
    {
        QQuickWindow *window = TamvorinTest::showRootWindow(view, DefaultWindowSize);
        const bool shown = window && QTest::qWaitForWindowExposed(window);
        check(shown, what);
        return shown ? window : nullptr;
    }

    void library(QApplication &application)
    {
        View view(&application, View::LibraryRootUrl);
        QQuickWindow *window = shownWindow(view, QStringLiteral("the library view shows its window"));
        if (!window)
            return;
        const QString connections = QCoreApplication::translate(ApplicationContext, "Connections");
        check(waitFor([&]() { return TamvorinTest::shownAppletTitle(window) == connections; }, 15000),
              QStringLiteral("the library view opens on \"%1\"").arg(connections));
        runFor(1500); // the transports' first reset
        inspect(window, QStringLiteral("library_connections"));

        QMetaObject::invokeMethod(window, "activateStartPage");
        const QString applets = QCoreApplication::translate(ApplicationContext, "Applets");
        check(waitFor([&]() { return TamvorinTest::shownAppletTitle(window) == applets; }, 10000),
              QStringLiteral("the start page is shown"));
        runFor(800);
        inspect(window, QStringLiteral("library_start_page"));

        check(openDrawer(window), QStringLiteral("the drawer opens"));
        inspect(window, QStringLiteral("library_drawer"));
        closeDrawer(window);

        const int settings = TamvorinTest::appletIndex(window, "settingsApplets", "settingsAppletLoader");
        const bool opened =
            settings >= 0 && TamvorinTest::openApplet(window, "activateSettingsPage", settings, "settingsApplet");
        check(opened, QStringLiteral("the settings applet opens"));
        if (opened) {
            runFor(600);
            inspect(window, QStringLiteral("library_settings"));
        }
    }

    void edition(QApplication &application)
    {
        View view(&application, View::RootUrl);
        QQuickWindow *window = shownWindow(view, QStringLiteral("the edition's view shows its window"));
        if (!window)
            return;
        QQuickItem *applet = openLiveData(view, window);
        if (applet) {
            runFor(1000);
            inspect(window, QStringLiteral("live_data"));
            const bool sharePage = showAppletPage(window, applet, 2);
            check(sharePage, QStringLiteral("the share page is shown"));
            if (sharePage)
                inspect(window, QStringLiteral("share_page"));
        }
        QObject *message = showMessage(window, QCoreApplication::translate(ApplicationContext, "Error loading image"),
                                       QCoreApplication::translate(ApplicationContext,
                                                                   "App could not load image from gallery.")
                                               + QLatin1Char('\n')
                                               + QCoreApplication::translate(
                                                       ApplicationContext, "Please check permissions in app settings."));
        check(message != nullptr, QStringLiteral("a message opens"));
        inspect(window, QStringLiteral("message"));
        closeDialog(message);
        QObject *quit = openDialog(window, "confirmQuitDialogComponent");
        check(quit != nullptr, QStringLiteral("the quit question opens"));
        inspect(window, QStringLiteral("quit_question"));
        closeDialog(quit);
        view.controller()->onAboutToQuit();
    }

private:
    QString m_language;
    QDir m_out;
    bool m_shots;
};

// Every text of the program the given number of times as long: a language
// that needs that much more room (--widen <factor>, for a look at where the
// window runs out of room first).
class WideningTranslator : public QTranslator
{
public:
    explicit WideningTranslator(int factor) : m_factor(factor) {}
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        // The demo transport keeps its name: the walk finds it by it.
        if (!sourceText || !*sourceText || qstrcmp(sourceText, "Demo") == 0)
            return QString();
        QStringList copies;
        for (int i = 0; i < m_factor; ++i)
            copies.append(QString::fromUtf8(sourceText));
        return copies.join(QLatin1Char(' '));
    }
    bool isEmpty() const override { return false; }

private:
    int m_factor;
};

int walkOneLanguage(QApplication &application, const QDir &out, const QString &language, bool shots, int widen)
{
    std::unique_ptr<WideningTranslator> widening;
    if (widen > 1) {
        widening = std::make_unique<WideningTranslator>(widen);
        QCoreApplication::installTranslator(widening.get());
    }
    Walk walk(language, out, shots);
    walk.library(application);
    walk.edition(application);
    check(TamvorinTest::programWarnings == 0,
          QStringLiteral("no warnings in the run (%1)").arg(TamvorinTest::programWarnings));
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}

// --- One language: the window and a report in it ---------------------------

// Whether the font (with Qt's fallback fonts) has a glyph for every
// character of the text; a missing one is drawn as a box (glyph 0).
bool drawsEveryCharacter(const QFont &font, const QString &text, QStringList *families)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    bool all = !runs.isEmpty();
    for (const QGlyphRun &run : runs) {
        families->append(run.rawFont().familyName());
        for (const quint32 glyph : run.glyphIndexes())
            all = all && glyph != 0;
    }
    return all;
}

int checkOneLanguage(QApplication &application, const QString &language, const QString &standIn)
{
    const TamvorinTest::CatalogueTexts catalogue(language);
    check(catalogue.isLoaded(), QStringLiteral("the catalogues of %1 are in the resources").arg(language));
    check(QLocale::system().name() == QLocale(language).name(),
          QStringLiteral("the program starts in the locale %1 (%2)").arg(QLocale(language).name(), QLocale::system().name()));
    TamvorinTest::ViewerStandIn viewer;
    View view(&application, View::RootUrl);
    QQuickWindow *window = TamvorinTest::showRootWindow(view, DefaultWindowSize);
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        check(false, QStringLiteral("the window shows"));
        return 1;
    }
    QQuickItem *root = window->contentItem();
    const auto shows = [](QQuickItem *item, const QString &text) {
        return item && TamvorinTest::shownTexts(item).contains(text);
    };
    const auto says = [](QQuickItem *item) {
        return item ? TamvorinTest::shownTexts(item).join(QStringLiteral(" | ")) : QStringLiteral("(nothing)");
    };

    // The tool bar names the "Connections" page; the page its sections.
    const QString connections = catalogue.text(ApplicationContext, "Connections");
    QQuickItem *title = anyItem(root, QStringLiteral("applicationToolBarTitle"));
    check(waitFor([&]() { return title && title->property("text").toString() == connections; }, 15000),
          QStringLiteral("tool bar: \"%1\" (shows \"%2\")")
                  .arg(connections, title ? title->property("text").toString() : QString()));
    if (!standIn.isEmpty() && title) {
        QStringList families;
        const bool drawn = drawsEveryCharacter(title->property("font").value<QFont>(), standIn, &families);
        check(drawn, QStringLiteral("window font: the tool bar's font draws \"%1\" (with %2)")
                             .arg(standIn, families.join(QStringLiteral(", "))));
    }
    const QString deviceControl = catalogue.text(ApplicationContext, "Device control");
    QQuickItem *stack = anyItem(root, QStringLiteral("applicationStackView"));
    check(waitFor([&]() { return shows(stack, deviceControl); }, 10000),
          QStringLiteral("page: \"%1\" (shows %2)").arg(deviceControl, says(stack)));

    // The report: its title as the catalogue has it, or as the stand-in
    // translator shows a title the catalogue does not translate yet.
    std::unique_ptr<TamvorinTest::OneTextTranslator> standInTranslator;
    QString reportTitle = catalogue.text("Tamvorin::TitleLabels", "Measurement Protocol");
    if (!standIn.isEmpty() && !catalogue.translates("Tamvorin::TitleLabels", "Measurement Protocol")) {
        standInTranslator = std::make_unique<TamvorinTest::OneTextTranslator>(
                QByteArrayLiteral("Tamvorin::TitleLabels"), QByteArrayLiteral("Measurement Protocol"), standIn);
        QCoreApplication::installTranslator(standInTranslator.get());
        reportTitle = standIn;
        std::fprintf(stderr, "note: the catalogue does not translate the report title yet; it is shown as %s\n",
                     qPrintable(standIn));
    }
    const QString reports = view.controller()->getApplicationPdfPath();
    QDir(reports).removeRecursively();
    QQuickItem *applet = openLiveData(view, window);
    auto *controller = applet ? applet->property("appletController").value<QObject *>() : nullptr;
    if (controller && showAppletPage(window, applet, 2)) {
        QMetaObject::invokeMethod(controller, "setCurrentExportFormatName", Q_ARG(QString, QStringLiteral("PDF")));
        runFor(300);
        QQuickItem *share = visibleItems(root, QStringLiteral("shareButton")).value(0);
        if (share && TamvorinTest::waitUntilSteady(share, 5000))
            click(window, share);
        check(waitFor([&]() { return !viewer.opened.isEmpty(); }, 60000),
              QStringLiteral("the share page makes a PDF report (%1)")
                      .arg(controller->property("exportErrorText").toString()));
    }
    const QString pdf = viewer.opened.value(0).toLocalFile();
    const QString text = pdf.isEmpty() ? QString()
                                       : TamvorinTest::programOutput(QStringLiteral("pdftotext"),
                                                                     { QStringLiteral("-layout"), pdf,
                                                                       QStringLiteral("-") });
    check(text.contains(reportTitle),
          QStringLiteral("report: \"%1\" (pdftotext reads:\n%2)").arg(reportTitle, text.left(600)));
    // Its captions: a section title, a value's name and the signature lines.
    static const char *const captions[][2] = { { "Tamvorin::TitleLabels", "Testing device information" },
                                                { "Tamvorin::DeviceDataType", "Fuel" },
                                                { "Tamvorin::InspectionLabels", "Maintainer signature" },
                                                { "Tamvorin::InspectionLabels", "Customer signature" } };
    for (const auto &caption : captions) {
        const QString shown = catalogue.text(caption[0], caption[1]);
        check(!pdf.isEmpty() && text.contains(shown), QStringLiteral("report caption: \"%1\"").arg(shown));
    }
    if (!pdf.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(TamvorinTest::programOutput(QStringLiteral("pdffonts"), { pdf })));
    if (standInTranslator)
        QCoreApplication::removeTranslator(standInTranslator.get());

    // The drawer lists the start page.
    const QString applets = catalogue.text(ApplicationContext, "Applets");
    QQuickItem *drawer = nullptr;
    check(openDrawer(window)
                  && waitFor(
                          [&]() {
                              drawer = anyItem(root, QStringLiteral("applicationDrawerContentLoader"));
                              return shows(drawer, applets);
                          },
                          5000),
          QStringLiteral("drawer: \"%1\" (shows %2)").arg(applets, says(drawer)));
    closeDrawer(window);

    // The quit question.
    const QString question = catalogue.text(ApplicationContext, "Do you really want to quit the application?");
    QObject *quit = openDialog(window, "confirmQuitDialogComponent");
    check(quit && waitFor([&]() { return shows(root, question); }, 5000),
          QStringLiteral("dialog: \"%1\"").arg(question));
    closeDialog(quit);


    check(TamvorinTest::programWarnings == 0,
          QStringLiteral("no warnings in the run (%1)").arg(TamvorinTest::programWarnings));
    view.controller()->onAboutToQuit();
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}

// --- All languages ------------------------------------------------------------

struct LanguageRun
{
    QString language;
    bool shots = false;
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QProcess> process;
    QElapsedTimer time;
    QByteArray output;
    int exitCode = -1;
};

int walkAllLanguages(QCoreApplication &application, QDir out, const QString &catalogues, int jobs)
{
    // The screenshots kept: German, Russian, Chinese and the language with
    // the longest translations.
    QStringList shotLanguages = { QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("zh") };
    QString longest;
    double longestRatio = 0;
    for (const QString &language : Tamvorin::programLanguages()) {
        const double ratio = TamvorinTest::translatedLengthRatio(
                QDir(catalogues).filePath(QStringLiteral("TamvorinProject.%1.ts").arg(language)));
        std::printf("%s: translations %.0f %% of the English length\n", qPrintable(language), ratio * 100);
        if (ratio > longestRatio) {
            longestRatio = ratio;
            longest = language;
        }
    }
    if (!longest.isEmpty() && !shotLanguages.contains(longest))
        shotLanguages.append(longest);
    std::printf("screenshots of: %s (longest: %s)\n", qPrintable(shotLanguages.join(QStringLiteral(", "))),
                qPrintable(longest));
    for (const QString &old : out.entryList({ QStringLiteral("*.png") }, QDir::Files))
        out.remove(old);

    std::vector<std::unique_ptr<LanguageRun>> runs;
    for (const QString &language : Tamvorin::programLanguages()) {
        auto run = std::make_unique<LanguageRun>();
        run->language = language;
        run->shots = shotLanguages.contains(language);
        runs.push_back(std::move(run));
    }
    size_t next = 0;
    int running = 0;
    QElapsedTimer total;
    total.start();
    std::function<void()> startNext = [&]() {
        while (running < jobs && next < runs.size()) {
            LanguageRun &run = *runs[next++];
            run.home = std::make_unique<QTemporaryDir>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            const QString locale = TamvorinTest::languageLocaleName(run.language);
            env.insert(QStringLiteral("LANG"), locale);
            env.insert(QStringLiteral("LC_ALL"), locale);
            env.remove(QStringLiteral("LANGUAGE"));
            const QString home = run.home->path();
            env.insert(QStringLiteral("HOME"), home);
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
            env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
            env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
            run.process = std::make_unique<QProcess>();
            run.process->setProcessEnvironment(env);
            run.process->setStandardErrorFile(out.filePath(QStringLiteral("%1_log.txt").arg(run.language)));
            QStringList arguments = { out.path(), QStringLiteral("--walk"), run.language };
            if (run.shots)
                arguments << QStringLiteral("--shots");
            QObject::connect(run.process.get(), &QProcess::finished, &application,
                             [&, language = run.language](int exitCode, QProcess::ExitStatus status) {
                                 for (auto &finished : runs) {
                                     if (finished->language != language)
                                         continue;
                                     finished->output = finished->process->readAllStandardOutput();
                                     finished->exitCode = status == QProcess::NormalExit ? exitCode : -1;
                                     std::printf("%s finished in %lld s (exit code %d)\n", qPrintable(language),
                                                 static_cast<long long>(finished->time.elapsed() / 1000),
                                                 finished->exitCode);
                                     std::fflush(stdout);
                                 }
                                 --running;
                                 startNext();
                                 if (running == 0 && next == runs.size())
                                     QCoreApplication::quit();
                             });
            run.time.start();
            run.process->start(QCoreApplication::applicationFilePath(), arguments);
            ++running;
        }
    };
    // A language that hangs is ended after three minutes.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, &application, [&]() {
        for (auto &run : runs) {
            if (run->process && run->process->state() != QProcess::NotRunning && run->time.elapsed() > 180000)
                run->process->kill();
        }
    });
    watchdog.start(5000);
    QTimer::singleShot(0, &application, startNext);
    QCoreApplication::exec();

    int overflowCount = 0;
    QStringList failedLanguages;
    std::printf("\nTexts wider than their place, by language:\n");
    for (const auto &run : runs) {
        QStringList overflows;
        int pages = 0;
        for (const QByteArray &line : run->output.split('\n')) {
            const QString text = QString::fromUtf8(line);
            if (text.startsWith(QLatin1String("OVERFLOW\t")))
                overflows.append(text.section(QLatin1Char('\t'), 2));
            else if (text.startsWith(QLatin1String("PAGE\t")))
                ++pages;
        }
        overflowCount += int(overflows.size());
        std::printf("%s: %d on %d pages%s\n", qPrintable(run->language), int(overflows.size()), pages,
                    run->exitCode == 0 ? "" : " (the run failed: see its log)");
        for (const QString &overflow : overflows)
            std::printf("  %s\n", qPrintable(overflow));
        if (run->exitCode != 0 || pages < 8) {
            failedLanguages.append(run->language);
            std::printf("  log: %s\n", qPrintable(out.filePath(QStringLiteral("%1_log.txt").arg(run->language))));
        }
    }
    std::printf("%d texts wider than their place; %lld s for %d languages\n", overflowCount,
                static_cast<long long>(total.elapsed() / 1000), int(runs.size()));
    if (!failedLanguages.isEmpty())
        std::printf("not walked to the end: %s\n", qPrintable(failedLanguages.join(QStringLiteral(", "))));
    return overflowCount == 0 && failedLanguages.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString walk = argumentAfter(arguments, QStringLiteral("--walk"));
    const QString checked = argumentAfter(arguments, QStringLiteral("--check"));

    if (walk.isEmpty() && checked.isEmpty()) {
        QCoreApplication application(argc, argv);
        QDir out;
        if (!TamvorinTest::makeScreenshotFolder(application, "tamvorin_language_window", &out))
            return 2;
        const QString catalogues = argumentAfter(arguments, QStringLiteral("--catalogues"));
        if (catalogues.isEmpty()) {
            std::fprintf(stderr, "tamvorin_language_window: --catalogues <folder of the .ts files> is missing\n");
            return 2;
        }
        int jobs = argumentAfter(arguments, QStringLiteral("--jobs")).toInt();
        if (jobs <= 0)
            jobs = qMax(2, QThread::idealThreadCount() / 2);
        return walkAllLanguages(application, out, catalogues, jobs);
    }

    QApplication application(argc, argv);
    QDir out;
    if (!TamvorinTest::prepareProgramRun(application, "tamvorin_language_window", &out, false))
        return 2;
    // As "tamvorin-link --demo": the demo instruments are found at once.
    TamvorinApplication::chooseDemoTransport();
    if (!walk.isEmpty())
        return walkOneLanguage(application, out, walk, arguments.contains(QStringLiteral("--shots")),
                               argumentAfter(arguments, QStringLiteral("--widen")).toInt());
    return checkOneLanguage(application, checked, argumentAfter(arguments, QStringLiteral("--stand-in")));
}
