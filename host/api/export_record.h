/*
 * Lays out the memory that the host and the module share during a call, with the selector numbers
 * and the small types it is built from. Both sides find a field by its offset alone, so order,
 * types and padding are fixed, and the assertions at the end stop the build if a checked field
 * moves. The image size and the rectangle exist twice, in 16 and in 32 bits, and
 * Uses32BitCoordinates tells which pair counts.
 */
#pragma once

#include <windows.h>

#include <string_view>

#include "host/api/suites.h"

constexpr int16_t exportSelectorAbout = 0;
constexpr int16_t exportSelectorStart = 1;
constexpr int16_t exportSelectorContinue = 2;
constexpr int16_t exportSelectorFinish = 3;
constexpr int16_t exportSelectorPrepare = 4;

constexpr int16_t plugInModeRGBColor = 3;

// 16.16 fixed point.
using Fixed = int32_t;
// A resolution of 72 is held as 72 * 65536 = 4718592.
constexpr double kFixedOne = 65536.0;

// The order of the members matters: {600, 800} sets v to 600 and h to 800.
struct Point {
    int16_t v, h;
};
struct Rect {
    int16_t top, left, bottom, right;
};
// Holds coordinates past 32767, where the 16-bit Point ends.
struct VPoint {
    int32_t v, h;
};
struct VRect {
    int32_t top, left, bottom, right;
};

struct PlatformData {
    HWND hwnd;  // the window that should own dialogs
};

// A counted text. A zero follows the characters only where there is room for one.
struct Str255 {
    // Its largest value, 255, is also the size of the array, so View cannot run past the end.
    uint8_t length;
    std::array<char, 255> characters;

    std::string_view View() const { return {characters.data(), length}; }

    void Assign(std::string_view text) {
        // The copy stops at 255 characters, so a text of 300 is cut and gets no zero, while one of
        // 5 gets its zero at index 5.
        length = static_cast<uint8_t>(text.copy(characters.data(), characters.size()));
        if (length < characters.size()) characters[length] = '\0';
    }
};

// The parameter block of every selector but the about selector. What the module does not use is
// padding, named after its offset.
struct ExportRecord {
    std::array<uint8_t, 12> unused0;
    int32_t maxData;
    int16_t imageMode;
    Point imageSize;
    int16_t depth;
    int16_t planes;
    // planes ends at offset 26, and alignment adds two bytes to put this field at 28.
    Fixed imageHRes;
    std::array<uint8_t, 772> unused32;
    Rect theRect;
    int16_t loPlane;
    int16_t hiPlane;
    void* data;
    int32_t rowBytes;
    Str255 filename;
    int16_t unused1080;
    Boolean dirty;
    // These 65 bytes lead from 1083 to 1148, where the next pointer is aligned.
    std::array<uint8_t, 65> unused1083;
    PlatformData* platformData;
    std::array<uint8_t, 16> unused1152;
    HandleProcs* handleProcs;
    std::array<uint8_t, 8> unused1172;
    OSErr (*advanceState)();
    std::array<uint8_t, 24> unused1184;
    PropertyProcs* propertyProcs;
    PIDescriptorParameters* descriptorParameters;
    std::array<uint8_t, 24> unused1216;
    Handle iCCprofileData;
    int32_t iCCprofileSize;
    int32_t canUseICCProfiles;
    int32_t unused1252;
    int32_t HostSupports32BitCoordinates;
    int32_t PluginUsing32BitCoordinates;
    VPoint imageSize32;
    VRect theRect32;
    std::array<uint8_t, 124> unused1288;

    // Whether imageSize32 and theRect32 stand in for imageSize and theRect.
    bool Uses32BitCoordinates() const {
        // With either flag at zero the 16-bit fields count.
        return HostSupports32BitCoordinates != 0 && PluginUsing32BitCoordinates != 0;
    }
};

// The offsets hold only with four-byte pointers: data lies at 816 and rowBytes already at 820.
static_assert(offsetof(ExportRecord, maxData) == 12);
static_assert(offsetof(ExportRecord, imageMode) == 16);
static_assert(offsetof(ExportRecord, imageSize) == 18);
static_assert(offsetof(ExportRecord, depth) == 22);
static_assert(offsetof(ExportRecord, planes) == 24);
static_assert(offsetof(ExportRecord, imageHRes) == 28);
static_assert(offsetof(ExportRecord, theRect) == 804);
static_assert(offsetof(ExportRecord, loPlane) == 812);
static_assert(offsetof(ExportRecord, hiPlane) == 814);
static_assert(offsetof(ExportRecord, data) == 816);
static_assert(offsetof(ExportRecord, rowBytes) == 820);
static_assert(offsetof(ExportRecord, filename) == 824);
static_assert(offsetof(ExportRecord, dirty) == 1082);
static_assert(offsetof(ExportRecord, platformData) == 1148);
static_assert(offsetof(ExportRecord, handleProcs) == 1168);
static_assert(offsetof(ExportRecord, advanceState) == 1180);
static_assert(offsetof(ExportRecord, propertyProcs) == 1208);
static_assert(offsetof(ExportRecord, descriptorParameters) == 1212);
static_assert(offsetof(ExportRecord, iCCprofileData) == 1240);
static_assert(offsetof(ExportRecord, iCCprofileSize) == 1244);
static_assert(offsetof(ExportRecord, canUseICCProfiles) == 1248);
static_assert(offsetof(ExportRecord, HostSupports32BitCoordinates) == 1256);
static_assert(offsetof(ExportRecord, PluginUsing32BitCoordinates) == 1260);
static_assert(offsetof(ExportRecord, imageSize32) == 1264);
static_assert(offsetof(ExportRecord, theRect32) == 1272);
// theRect32 ends at 1288, and the 124 bytes after it make 1412.
static_assert(sizeof(ExportRecord) == 1412);
