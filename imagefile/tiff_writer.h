#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "imagefile/image_writer.h"
#include "imagefile/tiff_client.h"
#include "imagefile/tiff_strip_tables.h"

namespace Ovscale {

// Writes an RGB TIFF file by libtiff, one row per strip. After every row the file on disk is a
// valid TIFF that holds all rows so far.
class ImageWriterTIFF : public ImageWriter {
public:
    static constexpr int32_t kRowFailed = -1;  // libtiff's own value

    ImageWriterTIFF(uint32_t width, uint32_t height, const char* path);

    int32_t SetParam(WriterParam id, const void* data, uint32_t size) override;
    int32_t GetParam(WriterParam id, void* out, uint32_t* size) const override;
    int32_t Open() override;
    // Writes one row and ignores any further bytes. After a failed row, all later ones fail too.
    int32_t WriteRows(const uint8_t* rows, uint32_t byteCount) override;
    int32_t Abort() override;
    int32_t Close() override;
    ImageFormat GetFormat() const override { return ImageFormat::Tiff; }
    uint64_t EstimateFileSize() const override;  // the pixels alone

private:
    void SetTags();
    void SetCompressionTags();
    bool WriteRow(const uint8_t* row);
    bool Checkpoint();

    TiffClient client{file};
    UniqueTiff tiff;
    std::optional<TiffStripTables> stripTables;  // known once the directory is in the file
    TiffCompression compression = TiffCompression::None;
    uint32_t rowsWritten = 0;
    bool rowFailed = false;  // libtiff is left inside a strip then, and cannot take it up again
    std::vector<uint8_t> iccData;
    std::vector<uint8_t> rowBuffer;  // the predictor changes the row that libtiff is given
};

}  // namespace Ovscale
