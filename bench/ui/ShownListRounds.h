// A list page made anew on a model and shown, round after round: processor
// time of the calling thread from making the page to its first rendered
// frame (software renderer), and the heap the shown page holds. The long-list
// benchmarks show a list over many rows and over a few this way, in turns.
#pragma once

#include "BenchTable.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace TamvorinBench {

// Bytes of the heap in use.
inline double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Shown
{
    double ms = 0;
    double heapMb = 0;
};

class ShownListRounds
{
public:
    // `page`: QML of an Item of 600 x 800 whose property `modelProperty`
    // takes the model.
    ShownListRounds(const char *page, const char *url, const char *modelProperty)
        : m_modelProperty(QString::fromLatin1(modelProperty))
    {
        static const bool softwareRenderer = [] {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            return true;
        }();
        Q_UNUSED(softwareRenderer)
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_component = std::make_unique<QQmlComponent>(&m_engine);
        m_component->setData(page, QUrl(QString::fromLatin1(url)));
        if (m_component->isError())
            std::fprintf(stderr, "%s\n", qPrintable(m_component->errorString()));
        m_window.resize(600, 800);
        m_window.show();
    }

    bool isValid() const { return m_component && m_component->isReady(); }

    Shown show(QObject *model)
    {
        Shown shown;
        const double heapBefore = heapBytes();
        const double start = threadCpuSeconds();
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(
            m_component->createWithInitialProperties({ { m_modelProperty, QVariant::fromValue(model) } })));
        if (!page)
            return shown;
        page->setParentItem(m_window.contentItem());
        benchmark::DoNotOptimize(m_window.grabWindow());
        shown.ms = (threadCpuSeconds() - start) * 1000.0;
        shown.heapMb = (heapBytes() - heapBefore) / (1024.0 * 1024.0);
        page.reset();
        // Deleted delegates are let go before the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown;
    }

    // The benchmark's rounds: the long list, then the short one, each made
    // anew and shown (after one warm-up of each); the medians of their times
    // and the largest heaps go to the state's counters.
    struct Figures
    {
        double longMs = 0, shortMs = 0, longHeapMb = 0, shortHeapMb = 0;
    };
    Figures alternate(benchmark::State &state, QObject *longModel, QObject *shortModel, int longRows)
    {
        show(shortModel);
        show(longModel);
        std::vector<double> longMs, shortMs;
        Figures figures;
        for (auto _ : state) {
            const Shown many = show(longModel);
            const Shown few = show(shortModel);
            state.SetIterationTime((many.ms + few.ms) / 1000.0);
            longMs.push_back(many.ms);
            shortMs.push_back(few.ms);
            figures.longHeapMb = std::max(figures.longHeapMb, many.heapMb);
            figures.shortHeapMb = std::max(figures.shortHeapMb, few.heapMb);
        }
        figures.longMs = median(longMs);
        figures.shortMs = median(shortMs);
        state.counters["rows"] = longRows;
        state.counters["shown_ms"] = figures.longMs;
        state.counters["shown_ms_10_rows"] = figures.shortMs;
        state.counters["heap_mb"] = figures.longHeapMb;
        state.counters["heap_mb_10_rows"] = figures.shortHeapMb;
        return figures;
    }

private:
    QString m_modelProperty;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQmlComponent> m_component;
};

} // namespace TamvorinBench
