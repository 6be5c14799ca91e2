#include "imagefile/tiff_strip_tables.h"

#include <tiff.h>

#include <cstddef>

namespace Ovscale {
namespace {

// A directory is a 16-bit count followed by that many of these.
struct DirectoryEntry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t data;  // the values if they fit in here, else their position
};

template <class Value>
bool ReadValue(ORVELD::OvFile& file, Value& value) {
    DWORD bytesRead = 0;
    return SUCCEEDED(file.Read(&value, sizeof value, &bytesRead)) && bytesRead == sizeof value;
}

}  // namespace

std::optional<TiffStripTables> TiffStripTables::Find(ORVELD::OvFile& file,
                                                     uint64_t directoryOffset) {
    auto position = static_cast<int64_t>(directoryOffset);
    uint16_t entryCount = 0;
    if (FAILED(file.Seek(position, FILE_BEGIN)) || !ReadValue(file, entryCount)) return {};
    position += sizeof entryCount;

    TiffStripTables tables;
    for (int i = 0; i < entryCount; ++i, position += sizeof(DirectoryEntry)) {
        DirectoryEntry entry{};
        if (!ReadValue(file, entry)) return {};
        if (entry.tag != TIFFTAG_STRIPOFFSETS && entry.tag != TIFFTAG_STRIPBYTECOUNTS) continue;

        Table& table = entry.tag == TIFFTAG_STRIPOFFSETS ? tables.offsets : tables.byteCounts;
        table.itemSize = entry.type == TIFF_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
        const bool fitsInEntry = entry.count <= sizeof entry.data / table.itemSize;
        table.position = fitsInEntry ? position + offsetof(DirectoryEntry, data) : entry.data;
    }
    if (tables.offsets.itemSize == 0 || tables.byteCounts.itemSize == 0) return {};
    return tables;
}

// The byte count goes last: while it is 0, a reader takes the strip for missing.
bool TiffStripTables::Enter(ORVELD::OvFile& file, uint32_t strip, uint64_t offset,
                            uint64_t byteCount) const {
    return offsets.Store(file, strip, offset) && byteCounts.Store(file, strip, byteCount);
}

// libtiff chose an item size that holds any strip of this image, and refuses offsets beyond 32
// bits.
bool TiffStripTables::Table::Store(ORVELD::OvFile& file, uint32_t index, uint64_t value) const {
    return SUCCEEDED(file.Seek(position + int64_t{index} * itemSize, FILE_BEGIN)) &&
           SUCCEEDED(WriteWhole(file, &value, itemSize));
}

}  // namespace Ovscale
