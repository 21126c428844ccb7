#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TamvorinTest {

// An analyser's memory card in a temporary folder, as the instrument writes
// it: "MEMORY/<block>/<block>.JS" link files naming the printouts of each
// block, and the printouts (HTML with the hidden data block and, for
// recorded measurements, the chart script). drive() is the card's root with
// a trailing "/", as the storage detection reports it.
class MemoryCardFixture
{
public:
    struct Printout
    {
        QString fileName = QStringLiteral("M0001.HTM");
        int application = 5;          // value of id 115
        QDateTime dateTime = QDateTime(QDate(2025, 7, 15), QTime(10, 15, 30));
        QStringList dataLines;        // further "id;value" lines of the data block
        QList<QList<double>> rows;    // chart rows, one value per channel; none: no chart
        QStringList units;            // y titles of the channels
    };

    MemoryCardFixture();

    bool isValid() const { return m_root.isValid(); }
    QString drive() const { return m_root.path() + QLatin1Char('/'); }
    QString memoryPath() const { return m_root.path() + QStringLiteral("/MEMORY"); }
    // Adds a block folder with its link file and printouts; returns its folder path.
    QString addBlock(const QString &directory, const QString &mainTag, const QList<Printout> &printouts);
    // Writes the link file of a block as given (for crafted blocks).
    static void writeLinkFile(const QString &path, const QString &directory, const QString &mainTag,
                              const QStringList &links);
    static QString printoutText(const Printout &printout);

private:
    QTemporaryDir m_root;
};

} // namespace TamvorinTest
