// The pages of the settings area in the program's real window under Xvfb.
// In the edition's view: the about applet (name, version, the three legal
// pages, the status log as it stood when it opened) and the contact-data
// applet (a service company and a customer typed, the applet left: "Contact
// data saved", the values in "ServiceValues.xml" and in the report data
// template). In the library's view (--library): the settings applet storing
// the service company when it is left, and the tutorial walked from the
// overview to every step and back with "Back to overview". A screenshot of
// each page; exit code 1 when a step does not show what it should or the run
// printed a warning.
//
//   tamvorin_settings_applet_shots <output folder> [--library]

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "libraries/TamvorinUi/project/MasterDataValueLists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"

namespace {

using TamvorinTest::check;
using TamvorinTest::findObject;
using TamvorinTest::runFor;
using TamvorinTest::shoot;
using TamvorinTest::waitFor;

// A file that cannot be opened gives a null string, so a contains() test on the result is false
// and shows up as a failed check; callers need no separate test that the file exists.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text field of an input row that a form's function names, e.g. field(0).
QQuickItem *formField(QObject *form, const char *function, int index)
{
    // Functions declared in QML without types take and return QVariant, so the index and the row
    // both travel wrapped. A null form or a failed call ends in nullptr, which typeInto() turns
    // into false.
    QVariant row;
    if (!form || !QMetaObject::invokeMethod(form, function, Q_RETURN_ARG(QVariant, row), Q_ARG(QVariant, index)))
        return nullptr;
    auto *item = row.value<QQuickItem *>();
    return item ? item->property("textField").value<QQuickItem *>() : nullptr;
}

// Types into a field as the user does: the field takes the focus, then the keys.
bool typeInto(QQuickWindow *window, QQuickItem *field, const QString &text)
{
    // Callers hand over the result of formField() untested, so a null field is expected here and
    // simply makes the surrounding check fail.
    if (!field)
        return false;
    // QTest sends the keys to the window, which passes them to the item with the active focus;
    // without this line they would land wherever the focus stood before.
    field->forceActiveFocus();
    runFor(100);
    // toLatin1() gives 0 for a character outside Latin-1, so other scripts cannot be typed this
    // way. The names used in this program are plain ASCII.
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
    runFor(100);
    // The whole text is compared, so a field that already held something before the typing also
    // gives false.
    return field->property("text").toString() == text;
}

// The short message at the window's bottom, while it is shown.
QString toastText(QQuickWindow *window)
{
    QObject *text = findObject(window, "toastText");
    return text ? text->property("text").toString() : QString();
}

// Leaves the shown applet for the start page (the leave question answered).
void leaveForStartPage(QQuickWindow *window)
{
    // The leave question is optional: when no dialog turns up within 1.5 s, nothing is accepted
    // and no failure is noted. The callers find out themselves whether the applet was left, by its
    // visibility or by the toast.
    QMetaObject::invokeMethod(window, "activateStartPage");
    QObject *leave = nullptr;
    if (waitFor([&]() { return (leave = findObject(window, "confirmAppletChangeDialog")) != nullptr; }, 1500))
        QMetaObject::invokeMethod(leave, "accept");
}

bool showPage(QQuickItem *applet, int index)
{
    // The page index is read back from the applet instead of being taken for granted, so false
    // means that the page did not become the current one within 3 s.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(index)),
                              Q_ARG(QVariant, QVariant(0)));
    return waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == index; }, 3000);
}

// Walks both applets one after the other through the same applet pointer. The early returns
// protect the property reads that follow from a null applet.
void editionRun(QQuickWindow *window, const QDir &out)
{
    // About.
    const int about = TamvorinTest::appletIndex(window, "settingsApplets", "aboutAppletLoader");
    check(about >= 0, "the edition lists the about applet");
    QQuickItem *applet = nullptr;
    check(TamvorinTest::openApplet(window, "activateSettingsPage", about, "aboutApplet", &applet), "the about applet opens");
    if (!applet)
        return;
    QObject *name = findObject(applet, "aboutName");
    QObject *version = findObject(applet, "aboutVersion");
    check(name && name->property("text").toString() == QGuiApplication::applicationDisplayName(),
          "the about page names the program");
    // The page may put words before the number, hence endsWith(). That test is true for an empty
    // suffix, so the second condition keeps a program without a version from passing.
    check(version && version->property("text").toString().endsWith(QCoreApplication::applicationVersion())
              && !QCoreApplication::applicationVersion().isEmpty(),
          "the about page shows the version");
    runFor(400);
    shoot(window, out, QStringLiteral("about_1_about.png"));

    QObject *log = findObject(applet, "statusLogDialog");
    TamvorinTest::click(window, qobject_cast<QQuickItem *>(findObject(applet, "statusLogButton")));
    // A Qt Quick popup reports "opened" once its opening transition is over and stays "visible"
    // until the closing one is over. Opening therefore waits for the first property and closing
    // for the second.
    check(waitFor([&]() { return log && log->property("opened").toBool(); }, 3000), "\"Status Log\" opens the log");
    runFor(400);
    shoot(window, out, QStringLiteral("about_2_status_log.png"));
    if (log)
        QMetaObject::invokeMethod(log, "close");
    check(waitFor([&]() { return log && !log->property("visible").toBool(); }, 3000), "the log closes");

    // Both arrays are read with page - 1 because the loop starts at page 1: page 2 looks for
    // "privacyPolicyText" and saves "about_4_privacy_policy.png".
    const char *legal[] = { "disclaimerText", "privacyPolicyText", "acknowledgmentsText" };
    const char *shots[] = { "about_3_disclaimer.png", "about_4_privacy_policy.png", "about_5_acknowledgments.png" };
    for (int page = 1; page <= 3; ++page) {
        check(showPage(applet, page), QStringLiteral("legal page %1 is shown").arg(page));
        QObject *text = findObject(applet, legal[page - 1]);
        check(text && !text->property("text").toString().trimmed().isEmpty(),
              QStringLiteral("%1 holds its text").arg(QLatin1String(legal[page - 1])));
        runFor(500);
        shoot(window, out, QLatin1String(shots[page - 1]));
    }
    leaveForStartPage(window);
    // Waited for before the next openApplet() writes another applet into the same pointer.
    check(waitFor([&]() { return !applet->isVisible(); }, 5000), "the about applet is left");

    // Contact data.
    const int contact = TamvorinTest::appletIndex(window, "settingsApplets", "contactDataAppletLoader");
    check(contact >= 0, "the edition lists the contact-data applet");
    check(TamvorinTest::openApplet(window, "activateSettingsPage", contact, "contactDataApplet", &applet),
          "the contact-data applet opens");
    if (!applet)
        return;
    runFor(600);
    // A property that is missing or holds no object gives a null pointer here, which formField()
    // accepts.
    QObject *service = applet->property("serviceCompanyInput").value<QObject *>();
    check(typeInto(window, formField(service, "field", 0), QStringLiteral("Muster Heizungsbau")),
          "the service company's name is typed");
    runFor(300);
    shoot(window, out, QStringLiteral("contact_1_service_company.png"));
    check(showPage(applet, 1), "the customer page is shown");
    runFor(500);
    QObject *customerSection = applet->property("customerSection").value<QObject *>();
    QObject *customerForm = customerSection ? customerSection->property("customerInput").value<QObject *>() : nullptr;
    check(typeInto(window, formField(customerForm, "field", 0), QStringLiteral("Kraus")), "the customer's name is typed");
    runFor(300);
    shoot(window, out, QStringLiteral("contact_2_customer.png"));

    leaveForStartPage(window);
    // Leaving the applet is what stores the values, so the files are read after this message; read
    // any earlier they could still lack the typed names.
    check(waitFor([&]() { return toastText(window) == QLatin1String("Contact data saved"); }, 3000),
          "leaving the applet says \"Contact data saved\"");
    runFor(300);
    shoot(window, out, QStringLiteral("contact_3_saved.png"));
    const QString remembered = fileText(TamvorinUi::MasterDataValueLists::serviceValuesFile());
    check(remembered.contains(QLatin1String("Muster Heizungsbau")) && remembered.contains(QLatin1String("Kraus")),
          "ServiceValues.xml holds the service company and the customer");
    const QString report = fileText(TamvorinUi::MasterDataValueLists::dataTemplateFile());
    check(report.contains(QLatin1String("Muster Heizungsbau")) && report.contains(QLatin1String("Kraus")),
          "the report data template holds them too");
}

void libraryRun(QQuickWindow *window, const QDir &out)
{
    // Settings: the service company stored when the applet is left.
    const int settings = TamvorinTest::appletIndex(window, "settingsApplets", "settingsAppletLoader");
    check(settings >= 0, "the library view lists the settings applet");
    QQuickItem *applet = nullptr;
    check(TamvorinTest::openApplet(window, "activateSettingsPage", settings, "settingsApplet", &applet),
          "the settings applet opens");
    if (!applet)
        return;
    runFor(600);
    QObject *service = applet->property("serviceCompanyInput").value<QObject *>();
    check(typeInto(window, formField(service, "field", 0), QStringLiteral("Werkstatt Nord")),
          "the service company's name is typed");
    runFor(300);
    shoot(window, out, QStringLiteral("settings_1_service_company.png"));
    leaveForStartPage(window);
    check(waitFor([&]() { return toastText(window) == QLatin1String("Service company values saved"); }, 3000),
          "leaving the applet says \"Service company values saved\"");
    check(fileText(TamvorinUi::MasterDataValueLists::serviceValuesFile()).contains(QLatin1String("Werkstatt Nord")),
          "ServiceValues.xml holds the service company");
    runFor(300);
    shoot(window, out, QStringLiteral("settings_2_saved.png"));

    // Tutorial: each walk-through from the overview, every step back to it.
    const int tutorial = TamvorinTest::appletIndex(window, "settingsApplets", "tutorialAppletLoader");
    check(tutorial >= 0, "the library view lists the tutorial");
    // The pointer held the settings applet until here. The pageIndex lambda below captures it by
    // reference and so reads the tutorial.
    check(TamvorinTest::openApplet(window, "activateSettingsPage", tutorial, "tutorialApplet", &applet),
          "the tutorial opens");
    if (!applet)
        return;
    runFor(500);
    shoot(window, out, QStringLiteral("tutorial_00_overview.png"));
    auto pageIndex = [&]() { return applet->property("currentAppletPageIndex").toInt(); };
    // All walk-throughs share one page list with the overview at index 0. Tutorial 1 starts at
    // page 1, tutorial 2 at page 7 and tutorial 3 at page 9, so a step added to an earlier one
    // moves these numbers.
    const int firstSteps[] = { 1, 7, 9 };
    for (int walk = 0; walk < 3; ++walk) {
        const QByteArray name = "tutorialButton" + QByteArray::number(walk + 1);
        QQuickItem *button = TamvorinTest::anyItem(applet, QLatin1String(name));
        check(button && button->isVisible(), QStringLiteral("the overview offers tutorial %1").arg(walk + 1));
        // The click goes to the button's position, which has to be at rest after the return from
        // the previous walk-through.
        TamvorinTest::waitUntilSteady(button, 3000);
        TamvorinTest::click(window, button);
        check(waitFor([&]() { return pageIndex() == firstSteps[walk]; }, 3000),
              QStringLiteral("tutorial %1 starts at its first step (page %2)").arg(walk + 1).arg(pageIndex()));
        check(showPage(applet, 0), "the overview again");
    }
    // Reads the QML list property by its name. If that fails the count is 0, the check reports it
    // and the loop over the steps does not run.
    QQmlListReference pages(applet, "pages");
    check(pages.count() == 15, "the overview and fourteen steps");
    for (int step = 1; step < int(pages.count()); ++step) {
        check(showPage(applet, step), QStringLiteral("step %1 is shown").arg(step));
        auto *page = qobject_cast<QQuickItem *>(pages.at(step));
        QObject *image = findObject(page, "tutorialImage");
        // The status of a QML Image arrives as a number; 1 is Image.Ready.
        check(waitFor([&]() { return image && image->property("status").toInt() == 1; }, 3000),
              QStringLiteral("the picture of step %1 is loaded").arg(step));
        runFor(350);
        // The step number is padded to two digits, so step 7 becomes "tutorial_07.png" and the
        // pictures sort in walking order.
        shoot(window, out, QStringLiteral("tutorial_%1.png").arg(step, 2, 10, QLatin1Char('0')));
        TamvorinTest::click(window, qobject_cast<QQuickItem *>(findObject(page, "backToOverviewButton")));
        check(waitFor([&]() { return pageIndex() == 0; }, 3000),
              QStringLiteral("\"Back to overview\" returns from step %1").arg(step));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    TamvorinApplication::selectGraphicsBackend();
    QDir out;
    // Exit code 2 stands for a run that could not begin, for want of a folder or a window, and 1
    // for a run with failed checks.
    if (!TamvorinTest::makeScreenshotFolder(application, "tamvorin_settings_applet_shots", &out))
        return 2;
    const bool library = application.arguments().contains(QStringLiteral("--library"));
    TamvorinTest::settleAsReturningUser(true);
    // Qt builds this path from the application's identity, so the identity has to be set before.
    // Emptying the folder before the view exists keeps data of an earlier run out of this one.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    // Installed before the view is created, so that warnings from loading the QML count, while
    // messages of the set-up above do not.
    qInstallMessageHandler(TamvorinTest::countProgramWarnings);

    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, library ? View::LibraryRootUrl : View::RootUrl);
    auto *window = TamvorinTest::showRootWindow(view, QSize(1280, 900));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    runFor(800);

    if (library)
        libraryRun(window, out);
    else
        editionRun(window, out);

    check(TamvorinTest::programWarnings == 0,
          QStringLiteral("no warnings in the run (%1)").arg(TamvorinTest::programWarnings));
    // The application's exec() is not entered here, so Qt does not send its aboutToQuit signal;
    // the controller is told directly, while the view still exists.
    view.controller()->onAboutToQuit();
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}
