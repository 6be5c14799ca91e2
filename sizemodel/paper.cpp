/*
 * Turns sheet sizes in metres into whole pixels, and recognises and compares papers by those
 * pixels. CreatePaper copies a row of the table into a paper, and GetKind builds each standard
 * paper in turn to look for a match.
 */
#include "sizemodel/paper.h"

#include "sizemodel/units.h"

namespace Ovscale {
namespace {

struct Sheet {
    PaperKind kind;
    float width;  // in metres
    float height;
};

// clang-format off
constexpr Sheet kSheets[] = {
    {PaperKind::Letter, 0.2159f, 0.2794f},
    {PaperKind::Legal, 0.2159f, 0.3556f},
    {PaperKind::A0, 0.841f, 1.189f},
    {PaperKind::A1, 0.594f, 0.841f},
    {PaperKind::A2, 0.42f, 0.594f},
    {PaperKind::A3, 0.297f, 0.42f},
    {PaperKind::A4, 0.21f, 0.297f},
    {PaperKind::A5, 0.148f, 0.21f},
    {PaperKind::A6, 0.105f, 0.148f},
    {PaperKind::B4Iso, 0.25f, 0.353f},
    {PaperKind::B4Jis, 0.257f, 0.364f},
    {PaperKind::B5Iso, 0.176f, 0.25f},
    {PaperKind::B5Jis, 0.182f, 0.257f},
    {PaperKind::B6Iso, 0.125f, 0.176f},
    {PaperKind::B6Jis, 0.128f, 0.182f},
    {PaperKind::Hagaki, 0.1f, 0.148f},
    {PaperKind::L, 0.8f, 1.1f},
};
// clang-format on

int WholePixels(float metres, float resolution) {
    // The cast drops the fraction: A4 at 72 pixels per inch is about 595.3 by 841.9, which gives
    // 595 by 841.
    return static_cast<int>(UnitToPixels(metres, resolution, SizeUnit::Metres));
}

bool HaveSamePixels(const Paper& a, const Paper& b) {
    return a.GetWidthPixels() == b.GetWidthPixels() && a.GetHeightPixels() == b.GetHeightPixels();
}

}  // namespace

int Paper::GetWidthPixels() const {
    return WholePixels(landscape ? height : width, resolution);
}

int Paper::GetHeightPixels() const {
    return WholePixels(landscape ? width : height, resolution);
}

PaperKind Paper::GetKind() const {
    // A standard kind is answered as it stands, even if the paper's sides were changed afterwards.
    if (kind != PaperKind::Custom) return kind;
    for (const Sheet& sheet : kSheets) {
        // The paper's own resolution and orientation count here, the candidate's are the defaults.
        // A custom paper of 595 by 841 pixels is therefore A4, and with several matches the first
        // row wins.
        if (HaveSamePixels(*this, CreatePaper(sheet.kind))) return sheet.kind;
    }
    return PaperKind::Custom;
}

bool Paper::operator==(const Paper& other) const {
    // GetKind lets a custom paper equal a standard one, provided that the resolution, orientation
    // and extra values agree too.
    return GetKind() == other.GetKind() && HaveSamePixels(*this, other) && extra == other.extra &&
           resolution == other.resolution && landscape == other.landscape;
}

Paper CreatePaper(PaperKind kind) {
    Paper paper;
    for (const Sheet& sheet : kSheets) {
        if (sheet.kind != kind) continue;
        paper.width = sheet.width;
        paper.height = sheet.height;
        paper.kind = kind;
    }
    return paper;
}

}  // namespace Ovscale
