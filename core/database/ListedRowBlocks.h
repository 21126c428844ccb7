#pragma once

#include "DatabaseRows.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace Tamvorin {

// The rows of a listed table, kept in blocks that never move (growing copies
// no row). The listed texts of all rows of a block lie in one byte array, in
// the compact form of CompactText: most are short and ASCII, and a string
// each would be an allocation each and twice the memory. A row (Entry) keeps
// where its first text starts (`textStart`) and the code of each text
// (`textCode`); the others follow the first in order.
template<typename Entry>
class ListedRowBlocks
{
public:
    // A new row at the end, for the caller to fill in, and the byte array its
    // texts go to. The first block's array has room for
    // `firstBlockTextBytes`, each later one for as many bytes as the block
    // before took, and some: an array that grows as it goes is copied again
    // and again.
    Entry &append(qsizetype firstBlockTextBytes, QByteArray *&texts)
    {
        const int entry = m_size;
        if ((entry >> blockShift) >= int(m_blocks.size())) {
            // Not value-initialised: the caller sets every field of a row.
            auto block = std::unique_ptr<Block>(new Block);
            const qsizetype before = m_blocks.empty() ? firstBlockTextBytes : m_blocks.back()->texts.size();
            block->texts.reserve(before + before / 8);
            m_blocks.push_back(std::move(block));
        }
        Block &block = *m_blocks.back();
        texts = &block.texts;
        ++m_size;
        return block.entries[size_t(entry & (blockSize - 1))];
    }

    int size() const { return m_size; }

    const Entry &at(int entry) const
    {
        return m_blocks.at(size_t(entry >> blockShift))->entries[size_t(entry & (blockSize - 1))];
    }

    // The row's text number `which`.
    QString text(int entry, int which) const
    {
        const Block &block = *m_blocks.at(size_t(entry >> blockShift));
        const Entry &e = block.entries[size_t(entry & (blockSize - 1))];
        qsizetype start = e.textStart;
        for (int t = 0; t < which; ++t)
            start += CompactText::bytesOf(e.textCode[t]);
        return CompactText::read(block.texts, start, e.textCode[which]);
    }

    static constexpr int blockSize = 1 << 10;

private:
    static constexpr int blockShift = 10;
    struct Block
    {
        std::array<Entry, blockSize> entries;
        QByteArray texts;
    };

    std::vector<std::unique_ptr<Block>> m_blocks;
    int m_size = 0;
};

} // namespace Tamvorin
