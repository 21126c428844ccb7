// Rendering of the shipped report templates to PDF at 300 dpi:
//   generic:  a two-page measurement report with a logo and two chart images;
//   extended: the project report over ten stored measurements (header, ten
//             bodies, each with its own data file and chart image).
// Reference: the same texts and images drawn straight with QPdfWriter and
// QPainter, one line after the other (no template, no data file, no layout).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "core/reporting/report/ReportRenderer.h"
#include "core/reporting/reportdata/ReportDataDocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

using Tamvorin::ReportDataDocument;
using Tamvorin::ReportRenderer;

namespace {

// Reported as a counter by the generic benchmark only; it does not make a slow run fail.
constexpr double GenericGoalMs = 300.0;

using Rows = QList<QStringList>;

// Replaces a file of the same name, since QFile::copy would refuse to overwrite it. Resource
// copies are read-only, so write permission is added for the later filling.
void copyResource(const QString &name, const QString &folder)
{
    QFile::remove(folder + "/" + name);
    QFile::copy(":/core/reporting/templates/" + name, folder + "/" + name);
    QFile::setPermissions(folder + "/" + name, QFile::ReadOwner | QFile::WriteOwner);
}

// Sets the parameters found in the map, replaces the rows of the named tables and saves once at
// the end. Parameters without an entry in the map keep their text; map entries without a parameter
// in the document are passed over.
void fill(const QString &path, const QMap<QString, QString> &parameters, const QMap<QString, Rows> &tables)
{
    ReportDataDocument document(path);
    // A QDomElement is a handle on its node, so setting the text through this copy changes the
    // document itself.
    for (QDomElement d : document.parameters())
        if (parameters.contains(d.attribute("id")))
            ReportDataDocument::setElementText(d, parameters.value(d.attribute("id")));
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        // The new rows are appended to the element returned here, in the order of the list.
        QDomElement source = document.resetDataSource(it.key());
        for (const QStringList &cells : it.value()) {
            QDomElement row = document.document().createElement("row");
            for (const QString &cell : cells) {
                // An empty cell gets its element too; leaving it out would move the following
                // cells one column to the left.
                QDomElement d = document.document().createElement("d");
                ReportDataDocument::setElementText(d, cell);
                row.appendChild(d);
            }
            source.appendChild(row);
        }
    }
    document.save();
}

// Draws a sawtooth line whose steepness depends on the seed, so that different seeds give
// different pictures.
QImage chart(int seed)
{
    QImage image(1600, 900, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 4));
    // Heights stay between 300 and 599. With seed 3 the line starts at (0, 300), reaches (10, 330)
    // and falls back to 300 at x = 100. Each segment ends where the next one begins, the last at x
    // = 1590.
    for (int x = 0; x < 1590; x += 10)
        painter.drawLine(x, 450 + ((x * seed) % 300) - 150, x + 10, 450 + (((x + 10) * seed) % 300) - 150);
    return image;
}

// Each row has seven cells, the third left empty. Row 5 reads "Messwert 5", "105,4 °C", "Vergleich
// 5", "5,2 m³/h" in its last four.
Rows measurementRows(int count)
{
    Rows rows;
    for (int i = 0; i < count; ++i)
        rows.append({"Abgasmessung", "14.12.2026 08:00", "", QString("Messwert %1").arg(i), QString("%1,4 °C").arg(100 + i),
                     QString("Vergleich %1").arg(i), QString("%1,2 m³/h").arg(i)});
    return rows;
}

// The common base for both reports. Each call returns a new map, so the extended report can
// replace title and table layout for one measurement without touching the others.
QMap<QString, QString> parameters()
{
    return {{"HEADER_TITLE_FIELD", "Abgas Messprotokoll"}, {"HEADER_SERVICE", "Prüfdienst"},
            {"TEST_COMPANY_FIELD", "Heizungsbau Örtel"}, {"TEST_STREET_FIELD", "Hauptstraße"},
            {"TEST_STREETNR_FIELD", "12"}, {"HEADER_MEASUREMENT", "Messwerte"}, {"HEADER_DIAGRAM", "Diagramme"},
            {"DEVICE_TYPE_FIELD", "A450"}, {"ENABLE_TABLE_LAYOUT", "false"}, {"INSP_RESULT_FIELD", "Bestanden"},
            {"INSP_RESULT_COLOR_FIELD", "green"}};
}

// The reference: the same lines and pictures painted one under the other.
double plainMs(const QString &pdf, int lines, const QList<QImage> &images)
{
    // Started before the writer exists, so setting up the PDF counts as well.
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(pdf);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(QFont("Liberation Sans", 9));
    // Measured after resolution and font are set, because the height is in device pixels and
    // depends on both.
    const int lineHeight = painter.fontMetrics().height();
    int y = 0;
    for (int i = 0; i < lines; ++i) {
        // A line that would reach below the page moves to the top of a new one.
        if (y + lineHeight > writer.height()) {
            writer.newPage();
            y = 0;
        }
        // The first arg fills both places marked %1, the second the one marked %2: for i = 5 the
        // line holds 5, 105,4 and 5,2. Text is drawn from its baseline, hence the added line
        // height.
        painter.drawText(0, y + lineHeight, QString("Messwert %1   %2,4 °C   Vergleich   %1,2 m³/h").arg(i).arg(100 + i));
        y += lineHeight;
    }
    for (const QImage &image : images) {
        writer.newPage();
        // Full page width at 9/16 of it in height keeps the proportions of the 1600 x 900 charts.
        painter.drawImage(QRectF(0, 0, writer.width(), writer.width() * 9 / 16), image);
    }
    // Ending the painter finishes the PDF, so it has to happen before the time is read.
    painter.end();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Images, templates and data file are prepared once; the timed part covers setting up the renderer
// and writing the PDF.
void BM_GenericReportTwoPages(benchmark::State &state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("images");
    chart(3).save(dir.filePath("images/chart1.png"));
    chart(7).save(dir.filePath("images/chart2.png"));
    QImage logo(600, 200, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    logo.save(dir.filePath("images/logo.png"));
    copyResource("TamvorinGenericReport.xml", dir.path());
    copyResource("TamvorinReportDataTemplate.xml", dir.path());
    // The image cells hold paths relative to the folder of the data file, matching the images
    // saved above.
    fill(dir.filePath("TamvorinReportDataTemplate.xml"), parameters(),
         {{"MeasurementData", measurementRows(20)},
          {"DataTemplate", {{"images/logo.png", "", "", "", "", "", ""}}},
          {"ChartData", {{"images/chart1.png", "Abgastemperatur"}, {"images/chart2.png", "Druck"}}}});

    ReportRenderer renderer;
    double realMs = 0;
    int pages = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // One renderer serves all iterations, so each one resets it and sets source type, file and
        // parameter again.
        renderer.reset(true);
        renderer.setReportSourceType(0);
        renderer.setReportFile(dir.filePath("TamvorinGenericReport.xml"));
        renderer.addParameter("FOOTER_DESCRIPTION", "Bericht.pdf");
        if (!renderer.runReportToPdfWriter(dir.filePath("report.pdf"), 300)) {
            state.SkipWithError(renderer.errorText().toUtf8().constData());
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000);
        realMs += ms;
        pages = renderer.pageCount();
    }
    // Measured once, after the loop, with 50 lines and the two charts. The charts are drawn as
    // arguments before the call, so making them is not in the reference time.
    const double referenceMs = plainMs(dir.filePath("plain.pdf"), 20 + 30, {chart(3), chart(7)});
    realMs /= double(state.iterations());
    state.counters["report_ms"] = realMs;
    state.counters["plain_ms"] = referenceMs;
    state.counters["ratio_to_plain"] = realMs / referenceMs;
    state.counters["goal_ms"] = GenericGoalMs;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_GenericReportTwoPages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(5));

// Lays out a header folder and ten measurement folders, then renders them as one batch into a
// single PDF.
void BM_ExtendedReportTenMeasurements(benchmark::State &state)
{
    QTemporaryDir dir;
    copyResource("TamvorinExtendedReportHeader.xml", dir.path());
    copyResource("TamvorinReportDataTemplate.xml", dir.path());
    fill(dir.filePath("TamvorinReportDataTemplate.xml"), parameters(), {});
    // The header comes first and the bodies follow in measurement order, which gives eleven
    // entries.
    QStringList batch = {dir.filePath("TamvorinExtendedReportHeader.xml")};
    QList<QImage> images;
    for (int m = 0; m < 10; ++m) {
        // Every measurement needs its own folder, temp/1 to temp/10, because body, data file and
        // chart have the same names in each.
        const QString folder = dir.filePath(QString("temp/%1").arg(m + 1));
        QDir().mkpath(folder);
        copyResource("TamvorinExtendedReportBody.xml", folder);
        copyResource("TamvorinReportDataTemplate.xml", folder);
        // Kept in memory as well as saved, so that the reference draws the same ten pictures, made
        // with seeds 2 to 11.
        images.append(chart(m + 2));
        images.last().save(folder + "/chart.png");
        QMap<QString, QString> values = parameters();
        // Replaces the "false" from the common parameters, so the bodies differ from the header in
        // this setting.
        values.insert("ENABLE_TABLE_LAYOUT", "true");
        values.insert("HEADER_TITLE_FIELD", QString("Messprotokoll %1").arg(m + 1));
        fill(folder + "/TamvorinReportDataTemplate.xml", values,
             {{"MeasurementData", measurementRows(12)}, {"ChartData", {{"chart.png", "Verlauf"}}}});
        batch.append(folder + "/TamvorinExtendedReportBody.xml");
    }
    ReportRenderer renderer;
    double realMs = 0;
    int pages = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        renderer.reset(true);
        renderer.reset(false);
        renderer.setReportSourceType(0);
        renderer.setReportBatch(batch);
        if (!renderer.runReportToPdfWriter(dir.filePath("extended.pdf"), 300)) {
            state.SkipWithError(renderer.errorText().toUtf8().constData());
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000);
        realMs += ms;
        pages = renderer.pageCount();
    }
    // 200 lines, 20 for each measurement, and one page for each of the ten charts.
    const double referenceMs = plainMs(dir.filePath("plain.pdf"), 10 * 20, images);
    realMs /= double(state.iterations());
    state.counters["report_ms"] = realMs;
    state.counters["plain_ms"] = referenceMs;
    state.counters["ratio_to_plain"] = realMs / referenceMs;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ExtendedReportTenMeasurements)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(3));

} // namespace
