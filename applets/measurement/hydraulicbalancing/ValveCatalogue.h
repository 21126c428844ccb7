#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace TamvorinUi {

// The balancing-valve catalogue of the hydraulic-balancing applet: the valve
// list (one row per valve, in the language of the user) and the Kv table (the
// Kv value, and for some valves a correction factor, at each presetting).
//
// Both files are ";"-separated UTF-8 text with CR LF line ends and a header
// line; the Kv table starts with a byte-order mark. Rows are kept as read:
// lines of at most one character are skipped, fields are split at every ";"
// and the carriage return stays at the end of a row's last field, which is
// therefore trimmed wherever it is compared or used as a key.
//
// The look-ups scan the rows from the second on (the first is the header);
// a row with fewer fields than a column asked for reads that field as empty.
class ValveCatalogue
{
public:
    static constexpr char ResourceDirectory[] = ":/applets/measurement/HydraulicBalancing/data";
    static constexpr char ValveListBaseName[] = "tv-pulse-valve-list-hydraulicbalancing";
    static constexpr char KvTableFileName[] = "hydraulic-balancing-dynamic-kv.csv";
    // The first entry of every selection list.
    static constexpr char Placeholder[] = "----";
    // The value of a field that has none.
    static constexpr char Missing[] = "-";

    enum ValveColumn {
        ManufacturerColumn = 0,
        TypeColumn = 1,
        DesignColumn = 2,
        SizeColumn = 3,
        ConnectionColumn = 4,
        KvsColumn = 5,
        MinDiffPressureColumn = 6,
        SettingFlagColumn = 7,
        TableIdColumn = 8,
    };
    enum KvColumn { KvTableIdColumn = 0, KvSettingColumn = 1, KvValueColumn = 2, KvCorrectionColumn = 3 };

    // One presetting table: the presettings and their Kv values, and the
    // correction factors that are given ("-" left out).
    struct KvTable
    {
        QStringList settings;
        QStringList kvValues;
        QStringList correctionFactors;
    };

    // The valve list of the locale's language ("de_AT" takes ".de") when the
    // folder has it, else the default list.
    static QString valveListPath(const QString &directory, const QString &localeName);
    static QString kvTablePath(const QString &directory);

    // Lines of the file's bytes as the program's CSV files are read (see above).
    static QList<QStringList> splitRows(const QByteArray &bytes);
    // The rows of a file; none when it cannot be read.
    static QList<QStringList> readRows(const QString &path);

    // Reads both files of the folder; a file that cannot be read gives no rows.
    void load(const QString &directory, const QString &localeName);
    void setRows(QList<QStringList> valveRows, QList<QStringList> kvRows);

    const QList<QStringList> &valveRows() const { return m_valveRows; }
    const QList<QStringList> &kvRows() const { return m_kvRows; }
    QString valveListFile() const { return m_valveListFile; }
    // Both files gave data rows (a header and at least one row each).
    bool isComplete() const { return m_valveRows.size() > 1 && m_kvRows.size() > 1; }

    // The field of a row; empty when the row is shorter.
    static QString field(const QStringList &row, int column);
    // What the design list shows and the Kvs look-up matches: size, " (", design, ")".
    static QString designEntry(const QStringList &row);
    // The valve's table id without the line's carriage return.
    static QString tableId(const QStringList &row) { return field(row, TableIdColumn).trimmed(); }

    // "----", then each manufacturer that differs from the one before.
    QStringList manufacturers() const;
    // "----", then the manufacturer's types, each that differs from the one before.
    QStringList types(const QString &manufacturer) const;
    // "----", then the design entry of every row of manufacturer and type.
    QStringList designs(const QString &manufacturer, const QString &type) const;
    // Index in valveRows of the first valve with manufacturer, type and design
    // entry; an empty design finds the type "S-JUST" (whose entry is made of
    // two "-"). -1 when there is none.
    int findValve(const QString &manufacturer, const QString &type, const QString &design) const;
    // Index of the first valve with manufacturer and type; -1 when none.
    int findValve(const QString &manufacturer, const QString &type) const;
    // All rows of the table id in file order, also rows apart from the rest.
    KvTable table(const QString &id) const;

    // A catalogue number: a single "," read as the decimal point, parsed
    // whatever the locale; 0 and ok false when it is no finite number.
    static double number(const QString &text, bool *ok = nullptr);

private:
    QList<QStringList> m_valveRows;
    QList<QStringList> m_kvRows;
    QString m_valveListFile;
};

} // namespace TamvorinUi
