// Files on an analyser's storage: the customer database "DATABASE.CSV" and the
// link files ("*.JS") of its memory blocks, in the instrument's code page.
// Invariants: records read from a file and written again (when every field can
// be stored) read back as the same records, a written file has at least 990
// lines, and a parsed link file always has its seven sub-tags.
#include "FuzzSupport.h"

#include "core/connection/DeviceCodePages.h"
#include "core/database/FileHelper.h"
#include "core/device/memory/DeviceDatabaseFile.h"
#include "core/device/memory/DeviceMemoryLinkFile.h"

using namespace Tamvorin;

namespace {
const QByteArray CodePages[] = {"ISO-8859-1", "windows-1250", "windows-1251", "GB2312", "ISO-8859-7"};

QStringList eightFields(const QStringList &record)
{
    QStringList fields = record.mid(0, DeviceDatabaseFile::FieldCount);
    while (fields.size() < DeviceDatabaseFile::FieldCount)
        fields.append(QString());
    return fields;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const QByteArray codePage = CodePages[input.number(int(std::size(CodePages)))];
    const QByteArray content = input.rest();

    const QString csv = TamvorinFuzz::writeFile(QStringLiteral("DATABASE.CSV"), content);
    const QList<QStringList> records = DeviceDatabaseFile::recordsFromLines(FileHelper::readCsvFile(csv, codePage));
    QString error;
    const QString composed = DeviceDatabaseFile::compose(records, codePage, &error);
    if (error.isEmpty()) {
        TAMVORIN_FUZZ_CHECK(composed.count(QLatin1Char('\n')) >= DeviceDatabaseFile::MinimumLineCount);
        const QString again = TamvorinFuzz::writeFile(QStringLiteral("AGAIN.CSV"), encodeDeviceText(composed, codePage));
        const QList<QStringList> reread =
            DeviceDatabaseFile::recordsFromLines(FileHelper::readCsvFile(again, codePage));
        QList<QStringList> expected;
        for (const QStringList &record : records) {
            if (!record.value(0).isEmpty())
                expected.append(eightFields(record));
        }
        TAMVORIN_FUZZ_CHECK(reread == expected);
    } else {
        TAMVORIN_FUZZ_CHECK(composed.isEmpty());
    }

    const QString text = QString::fromLatin1(content);
    const DeviceMemoryLinkFile::Block block = DeviceMemoryLinkFile::parse(text);
    TAMVORIN_FUZZ_CHECK(block.subTags.size() == DeviceMemoryLinkFile::SubTagCount);
    if (!block.framed)
        TAMVORIN_FUZZ_CHECK(block.measurements.isEmpty());
    DeviceMemoryLinkFile::parseTimeDate(text.left(20));
    return 0;
}
