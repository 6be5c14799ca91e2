/*
 * Plays the host's part in one export. The constructor describes the picture in the record, Run
 * hands that record to the module selector by selector, and the module calls back through
 * advanceState to have the rectangle and planes it has named copied into a buffer. That callback
 * finds its object through a file-level pointer, which is set for as long as the object lives.
 * Descriptors and the colour profile are held in the shared blocks under their handles, and the
 * destructor removes them.
 */
#include "standin/export.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kColourPlanes = 3;

Export* current = nullptr;

int16_t Narrow(int side) {
    // A side of 40000 becomes 32767 here. The full value goes into the 32-bit size.
    return static_cast<int16_t>(std::min(side, INT16_MAX));
}

}  // namespace

Export::Export(const Picture& picture, const Script& played) : picture(picture) {
    current = this;
    record.maxData = 64 << 20;
    record.imageMode = plugInModeRGBColor;
    record.depth = 8;
    record.planes = kColourPlanes;
    record.imageSize = {Narrow(picture.height), Narrow(picture.width)};
    record.imageSize32 = {picture.height, picture.width};
    record.HostSupports32BitCoordinates = 1;
    // Capped while still a double, because converting a value beyond the integer's range would be
    // undefined.
    record.imageHRes =
        static_cast<Fixed>(std::min(picture.resolution * kFixedOne, 1.0 * INT32_MAX));
    record.filename.Assign(picture.name);
    record.dirty = 1;

    // Captures nothing, as it must to become a plain function pointer.
    record.advanceState = [] { return current->ServeRows(); };
    record.platformData = &platform;
    record.handleProcs = &handleProcs;
    record.propertyProcs = &propertyProcs;
    record.descriptorParameters = &scripting;
    scripting.playInfo = plugInDialogDisplay;
    scripting.readDescriptorProcs = &readDescriptorProcs;
    scripting.writeDescriptorProcs = &writeDescriptorProcs;
    if (!played.empty()) scripting.descriptor = NewDescriptor(played);

    record.canUseICCProfiles = 1;
    record.iCCprofileSize = static_cast<int32_t>(picture.profile.size());
    if (!picture.profile.empty()) record.iCCprofileData = NewHandle(picture.profile);
}

Export::~Export() {
    // Takes the descriptor that the record holds at the end, which need not be the one put there
    // at the start.
    blocks.erase(scripting.descriptor);
    blocks.erase(record.iCCprofileData);
    current = nullptr;
}

// The module fetches its rows during the start call, so there is never anything to continue.
int16_t Export::Run(PlugIn& plugIn) {
    for (const int16_t selector :
         {exportSelectorPrepare, exportSelectorStart, exportSelectorFinish}) {
        // An error ends the sequence, so a failed start is not followed by finish.
        if (const int16_t result = plugIn.Call(selector, &record); result != noErr) return result;
    }
    return noErr;
}

Script Export::Recorded() const {
    return scripting.descriptor ? blocks.at(scripting.descriptor)->script : Script{};
}

// Planes beyond the colours are opaque alpha channels.
OSErr Export::ServeRows() {
    // The module sets only one of the two rectangles, so the narrow one is widened when 32-bit
    // coordinates are not in use.
    const Rect narrow = record.theRect;
    const VRect area = record.Uses32BitCoordinates()
                           ? record.theRect32
                           : VRect{narrow.top, narrow.left, narrow.bottom, narrow.right};
    // Bottom and right are exclusive, while hiPlane is inclusive. Empty or outlying requests are
    // refused before the buffer is touched.
    if (area.top < 0 || area.top >= area.bottom || area.bottom > picture.height || area.left < 0 ||
        area.left >= area.right || area.right > picture.width || record.loPlane < 0 ||
        record.loPlane > record.hiPlane || record.hiPlane >= record.planes) {
        return paramErr;
    }

    // Planes are interleaved without padding: 100 pixels of planes 0 to 2 take 300 bytes a row.
    record.rowBytes = (area.right - area.left) * (record.hiPlane - record.loPlane + 1);
    // The buffer is reused, so the module's data pointer holds only until the next call.
    rows.resize(static_cast<size_t>(record.rowBytes) * (area.bottom - area.top));
    record.data = rows.data();
    uint8_t* out = rows.data();
    for (int y = area.top; y < area.bottom; ++y) {
        if (const OSErr refusal = beforeRow(y); refusal != noErr) return refusal;
        for (int x = area.left; x < area.right; ++x) {
            const uint8_t* pixel = picture.Pixel(x, y);
            for (int plane = record.loPlane; plane <= record.hiPlane; ++plane) {
                *out++ = plane < kColourPlanes ? pixel[plane] : UINT8_MAX;
            }
        }
    }
    return noErr;
}

}  // namespace standin
