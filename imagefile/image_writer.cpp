#include "imagefile/image_writer.h"

#include "imagefile/param_data.h"

namespace Ovscale {

int32_t ImageWriter::SetParam(WriterParam id, const void* data, uint32_t size) {
    if (GetState() != WriterState::Created) return ResultCode::WrongState;
    if (id == WriterParam::ResolutionX) return StoreValue(resolutionX, data, size);
    if (id == WriterParam::ResolutionY) return StoreValue(resolutionY, data, size);
    return ResultCode::InvalidParameter;
}

int32_t ImageWriter::GetParam(WriterParam id, void* out, uint32_t* size) const {
    if (GetState() != WriterState::Created) return ResultCode::WrongState;
    if (id == WriterParam::ResolutionX) return FetchValue(resolutionX, out, size);
    if (id == WriterParam::ResolutionY) return FetchValue(resolutionY, out, size);
    return ResultCode::InvalidParameter;
}

int32_t ImageWriter::Open() {
    return file.Open(path, GENERIC_WRITE);
}

int32_t ImageWriter::WriteRows(const uint8_t* /*rows*/, uint32_t /*byteCount*/) {
    return ResultCode::NotSupported;
}

int32_t ImageWriter::Abort() {
    return ResultCode::NotSupported;
}

int32_t ImageWriter::Close() {
    file.Close();
    return ResultCode::Ok;
}

int32_t ImageWriter::ResultOfUnusedParam(WriterParam id) {
    const bool isResolution = id == WriterParam::ResolutionX || id == WriterParam::ResolutionY;
    return isResolution ? ResultCode::Ok : ResultCode::InvalidParameter;
}

std::vector<uint8_t> ImageWriter::MakeRowBuffer(uint64_t size) {
    std::vector<uint8_t> buffer;
    if (size <= buffer.max_size()) buffer.resize(static_cast<size_t>(size));
    return buffer;
}

bool ImageWriter::RowsFit(uint32_t byteCount, uint32_t rowsWritten) const {
    return byteCount % RowBytes() == 0 && byteCount / RowBytes() <= height - rowsWritten;
}

}  // namespace Ovscale
