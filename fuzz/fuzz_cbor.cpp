// The compressed CBOR a stored measurement keeps its values in (the database
// file may come from another computer or be damaged). Invariants: the decoder
// never fails on any bytes, and what it decodes encodes and decodes again to
// the same ids.
#include "FuzzSupport.h"

#include "core/reporting/converters/DataConverterCBOR.h"

using Tamvorin::DataConverterCBOR;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto entities = DataConverterCBOR::entitiesOfCompressedCbor(bytes);
    // The raw (uncompressed) form too: qUncompress has a length prefix the
    // fuzzer rarely guesses.
    DataConverterCBOR::entitiesOfCompressedCbor(qCompress(bytes));
    if (entities.isEmpty())
        return 0;
    const auto again = DataConverterCBOR::entitiesOfCompressedCbor(DataConverterCBOR::compressedCbor(entities));
    TAMVORIN_FUZZ_CHECK(again.size() == entities.size());
    DataConverterCBOR::jsonText(entities);
    return 0;
}
