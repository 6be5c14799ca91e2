#pragma once

#include <cstdint>
#include <optional>

#include "imagefile/ov_file.h"

namespace Ovscale {

// The offsets and byte counts of the strips, as they lie in a little-endian TIFF file whose
// directory has been written. Entering a strip here leaves the same file as writing the directory
// again would, at a cost that does not grow with the number of strips.
class TiffStripTables {
public:
    // Empty when the directory cannot be read.
    static std::optional<TiffStripTables> Find(ORVELD::OvFile& file, uint64_t directoryOffset);

    bool Enter(ORVELD::OvFile& file, uint32_t strip, uint64_t offset, uint64_t byteCount) const;

private:
    struct Table {
        bool Store(ORVELD::OvFile& file, uint32_t index, uint64_t value) const;

        int64_t position = 0;
        DWORD itemSize = 0;  // 2 or 4 bytes; 0 until the table is found
    };

    Table offsets;
    Table byteCounts;
};

}  // namespace Ovscale
