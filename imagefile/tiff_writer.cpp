#include "imagefile/tiff_writer.h"

#include <algorithm>
#include <climits>

#include "imagefile/param_data.h"

namespace Ovscale {

ImageWriterTIFF::ImageWriterTIFF(uint32_t width, uint32_t height, const char* path)
    : ImageWriter(width, height, path), rowBuffer(MakeRowBuffer(RowBytes())) {}

int32_t ImageWriterTIFF::SetParam(WriterParam id, const void* data, uint32_t size) {
    const int32_t result = ImageWriter::SetParam(id, data, size);
    if (result != ResultCode::InvalidParameter) return result;
    if (id == WriterParam::Compression) return StoreValue(compression, data, size);
    if (id == WriterParam::IccProfile) return StoreBytes(iccData, data, size);
    return ResultOfUnusedParam(id);
}

int32_t ImageWriterTIFF::GetParam(WriterParam id, void* out, uint32_t* size) const {
    const int32_t result = ImageWriter::GetParam(id, out, size);
    if (result != ResultCode::InvalidParameter) return result;
    if (id == WriterParam::Compression) return FetchValue(compression, out, size);
    if (id == WriterParam::IccProfile) return FetchBytes(iccData, out, size);
    return ResultOfUnusedParam(id);
}

int32_t ImageWriterTIFF::Open() {
    if (GetState() != WriterState::Created) return ResultCode::WrongState;
    if (GetPixelFormat() != PixelFormat::Rgb24) return ResultCode::NotSupported;
    if (rowBuffer.empty()) return ResultCode::OutOfMemory;
    HRESULT opened = ImageWriter::Open();
    // Now that the file is empty: the checkpoints also read it.
    if (SUCCEEDED(opened)) opened = file.Open(path, GENERIC_READ | GENERIC_WRITE);
    if (FAILED(opened)) return opened;

    client.failed = false;
    tiff = StartTiff(path, client);
    if (!tiff) {
        file.Close();
        return ResultCode::FileError;
    }
    SetTags();
    state = WriterState::Opened;
    return ResultCode::Ok;
}

int32_t ImageWriterTIFF::WriteRows(const uint8_t* rows, uint32_t byteCount) {
    if (GetState() != WriterState::Opened) return ResultCode::WrongState;
    if (byteCount < RowBytes() || rowsWritten == height) return ResultCode::InvalidParameter;

    rowFailed = rowFailed || !WriteRow(rows) || client.failed;
    if (rowFailed) return kRowFailed;
    ++rowsWritten;
    return ResultCode::Ok;
}

int32_t ImageWriterTIFF::Abort() {
    return GetState() == WriterState::Opened ? ResultCode::Ok : ResultCode::WrongState;
}

int32_t ImageWriterTIFF::Close() {
    if (GetState() != WriterState::Opened) return ResultCode::WrongState;
    // TIFFClose would not tell of a failure, and would append a second copy of the directory.
    const bool flushed = TIFFWriteDirectory(tiff.get()) == 1;
    tiff.reset();
    state = WriterState::Closed;
    return flushed && !rowFailed && !client.failed ? ResultCode::Ok : ResultCode::FileError;
}

uint64_t ImageWriterTIFF::EstimateFileSize() const {
    return compression == TiffCompression::None ? RowBytes() * height : 0;
}

void ImageWriterTIFF::SetTags() {
    TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff.get(), TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, kBytesPerPixel);
    TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, CHAR_BIT);
    TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, 1);
    SetCompressionTags();
    TIFFSetField(tiff.get(), TIFFTAG_XRESOLUTION, resolutionX);
    TIFFSetField(tiff.get(), TIFFTAG_YRESOLUTION, resolutionY);
    TIFFSetField(tiff.get(), TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    if (!iccData.empty()) {
        TIFFSetField(tiff.get(), TIFFTAG_ICCPROFILE, uint32_t{iccData.size()}, iccData.data());
    }
}

void ImageWriterTIFF::SetCompressionTags() {
    switch (compression) {
        case TiffCompression::Lzw:
            TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, COMPRESSION_LZW);
            TIFFSetField(tiff.get(), TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
            break;
        case TiffCompression::PackBits:
            TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS);
            break;
        default:
            TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, COMPRESSION_NONE);
            break;
    }
}

bool ImageWriterTIFF::WriteRow(const uint8_t* row) {
    std::copy_n(row, rowBuffer.size(), rowBuffer.begin());
    return TIFFWriteScanline(tiff.get(), rowBuffer.data(), rowsWritten, 0) == 1 &&
           TIFFFlushData(tiff.get()) == 1 && Checkpoint();
}

// Makes the directory in the file list the newest strip. The directory keeps the place that it gets
// after the first row. Having libtiff write all of it again for each later row would take time
// quadratic in the height, and change no more than that row's two entries.
bool ImageWriterTIFF::Checkpoint() {
    if (stripTables) {
        return stripTables->Enter(file, rowsWritten, TIFFGetStrileOffset(tiff.get(), rowsWritten),
                                  TIFFGetStrileByteCount(tiff.get(), rowsWritten));
    }
    if (TIFFCheckpointDirectory(tiff.get()) != 1) return false;
    stripTables = TiffStripTables::Find(file, TIFFCurrentDirOffset(tiff.get()));
    return stripTables.has_value();
}

}  // namespace Ovscale
