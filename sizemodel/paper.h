#pragma once

#include <array>
#include <cstdint>

namespace Ovscale {

enum class PaperKind : int32_t {
    Letter = 0,
    Legal = 1,
    A0 = 2,
    A1 = 3,
    A2 = 4,
    A3 = 5,
    A4 = 6,
    A5 = 7,
    A6 = 8,
    B4Iso = 9,
    B4Jis = 10,
    B5Iso = 11,
    B5Jis = 12,
    B6Iso = 13,
    B6Jis = 14,
    Hagaki = 15,
    L = 16,
    Custom = 255,
};

// A sheet with an orientation and the resolution at which it is turned into pixels. Papers are
// identified and compared by their size in whole pixels, not by their size in metres.
class Paper {
public:
    virtual ~Paper() = default;

    // The horizontal and the vertical side, as the sheet is turned, truncated to whole pixels.
    int GetWidthPixels() const;
    int GetHeightPixels() const;

    // A custom paper answers the standard kind that has its pixels, in portrait at 72 pixels per
    // inch, if there is one.
    PaperKind GetKind() const;

    bool operator==(const Paper& other) const;

    float width = 0;  // in metres, of the sheet in portrait
    float height = 0;
    std::array<float, 4> extra{};  // only copied and compared
    float resolution = 72;
    bool landscape = false;
    PaperKind kind = PaperKind::Custom;
};

// In portrait at 72 pixels per inch. Anything but a standard kind gives a custom paper of no size.
Paper CreatePaper(PaperKind kind);

// A paper that starts with the values of a standard kind.
template <PaperKind preset>
class PresetPaper : public Paper {
public:
    PresetPaper() : Paper(CreatePaper(preset)) {}
};

class LetterPaper : public PresetPaper<PaperKind::Letter> {};
class LegalPaper : public PresetPaper<PaperKind::Legal> {};
class A0Paper : public PresetPaper<PaperKind::A0> {};
class A1Paper : public PresetPaper<PaperKind::A1> {};
class A2Paper : public PresetPaper<PaperKind::A2> {};
class A3Paper : public PresetPaper<PaperKind::A3> {};
class A4Paper : public PresetPaper<PaperKind::A4> {};
class A5Paper : public PresetPaper<PaperKind::A5> {};
class A6Paper : public PresetPaper<PaperKind::A6> {};
class B4PaperISO : public PresetPaper<PaperKind::B4Iso> {};
class B4PaperJIS : public PresetPaper<PaperKind::B4Jis> {};
class B5PaperISO : public PresetPaper<PaperKind::B5Iso> {};
class B5PaperJIS : public PresetPaper<PaperKind::B5Jis> {};
class B6PaperISO : public PresetPaper<PaperKind::B6Iso> {};
class B6PaperJIS : public PresetPaper<PaperKind::B6Jis> {};
class HagakiPaper : public PresetPaper<PaperKind::Hagaki> {};
class LPaper : public PresetPaper<PaperKind::L> {};

}  // namespace Ovscale
