#include "TranslationGeneration.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include <atomic>

namespace Tamvorin {

namespace {

std::atomic<quint64> generation{1};

// Installing or removing a translator sends LanguageChange to the
// application object; this filter on it counts them.
class LanguageChangeCounter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
            generation.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
};

QPointer<LanguageChangeCounter> counter;

} // namespace

std::optional<quint64> translationGeneration()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return std::nullopt;
    // A child of the application: a later application object gets a counter of its own.
    if (!counter || counter->parent() != application) {
        counter = new LanguageChangeCounter(application);
        application->installEventFilter(counter);
        // Translations of an earlier application object no longer count.
        generation.fetch_add(1, std::memory_order_relaxed);
    }
    return generation.load(std::memory_order_relaxed);
}

} // namespace Tamvorin
