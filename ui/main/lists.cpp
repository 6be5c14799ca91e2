// The items of the main dialog's lists. The settings store their positions, so the order is fixed.

#include <span>
#include <vector>

#include "resources/resource_ids.h"
#include "ui/main/main_dlg.h"

namespace {

using Ovscale::PaperKind;
using Ovscale::ResolutionUnit;
using Ovscale::SizeUnit;
using OvscaleString::CStringTable;

struct Item {
    template <class Data>
    constexpr Item(const char* key, const char* fallback, Data data)
        : key(key), fallback(fallback), data(static_cast<int32_t>(data)) {}

    const char* key;
    const char* fallback;
    int32_t data;
};

// Each gives two items: portrait at the even position, landscape at the odd one.
constexpr struct {
    const char* name;
    PaperKind kind;
} kPapers[] = {
    {"Letter", PaperKind::Letter},   {"Legal", PaperKind::Legal}, {"A0", PaperKind::A0},
    {"A1", PaperKind::A1},           {"A2", PaperKind::A2},       {"A3", PaperKind::A3},
    {"A4", PaperKind::A4},           {"A5", PaperKind::A5},       {"B4Iso", PaperKind::B4Iso},
    {"B4Jis", PaperKind::B4Jis},     {"B5Iso", PaperKind::B5Iso}, {"B5Jis", PaperKind::B5Jis},
    {"Postcard", PaperKind::Hagaki},
};

constexpr Item kSizeUnits[] = {
    {"Unit_Pixel", "pixel", SizeUnit::Pixels}, {"Unit_Percent", "%", SizeUnit::Percent},
    {"Unit_Inch", "inch", SizeUnit::Inches},   {"Unit_cm", "cm", SizeUnit::Centimetres},
    {"Unit_mm", "mm", SizeUnit::Millimetres},  {"Unit_Point", "point", SizeUnit::Points},
    {"Unit_Pica", "pica", SizeUnit::Picas},
};

constexpr Item kResolutionUnits[] = {
    {"Unit_Pixel_Per_Inch", "pixel/inch", ResolutionUnit::PixelsPerInch},
    {"Unit_Pixel_Per_cm", "pixel/cm", ResolutionUnit::PixelsPerCentimetre},
};

void Fill(const CComboBox& list, std::span<const Item> items, int selection,
          const CStringTable* table, OvscaleString::Lookup lookup) {
    for (const Item& item : items) {
        list.AddItem(TextOr(table, lookup, item.key, item.fallback), item.data);
    }
    list.SetCurSel(selection);
    list.FitListToItems();
}

}  // namespace

void COvScaleMainDlg::FillPaperList() {
    for (const auto& paper : kPapers) {
        for (const char orientation : {'V', 'H'}) {
            const CString key = CString::Format("Main_PaperSize_%s_%c", paper.name, orientation);
            paperList.AddItem(Text(&CStringTable::GetPaperSizeText, key.GetString(), ""),
                              static_cast<int32_t>(paper.kind));
        }
    }
    paperList.SetCurSel(kA4LandscapeItem);
    paperList.FitListToItems();
}

void COvScaleMainDlg::FillUnitLists() {
    std::vector<Item> sourceUnits(std::begin(kSizeUnits), std::end(kSizeUnits));
    std::erase_if(sourceUnits,
                  [](const Item& item) { return SizeUnit{item.data} == SizeUnit::Percent; });

    const std::pair<int, std::span<const Item>> lists[] = {
        {IDC_WIDTH_UNIT, kSizeUnits},
        {IDC_SOURCE_WIDTH_UNIT, sourceUnits},
        {IDC_SOURCE_HEIGHT_UNIT, sourceUnits},
        {IDC_HEIGHT_UNIT, kSizeUnits},
        {IDC_SOURCE_RESOLUTION_UNIT, kResolutionUnits},
        {IDC_RESOLUTION_UNIT, kResolutionUnits},
    };
    for (const auto& [id, items] : lists) {
        Fill(GetDlgItem<CComboBox>(id), items, 0, stringTable.get(), &CStringTable::GetUnitText);
    }
}

void COvScaleMainDlg::FillEffectLists() {
    static constexpr Item kLevels[] = {
        {"Main_Week", "Very low", VeryLow},     {"Main_WeekBit", "Low", Low},
        {"Main_Standard", "Normal", Normal},    {"Main_StrongBit", "High", High},
        {"Main_Strong", "Very high", VeryHigh},
    };
    for (const CComboBox& list : {edgeLevelList, noiseLevelList}) {
        Fill(list, kLevels, kNormalLevelItem, stringTable.get(), &CStringTable::GetMainText);
    }
    OnSelchangeEdgeLevel();
    OnSelchangeNoiseLevel();
}

void COvScaleMainDlg::OnSelchangeEdgeLevel() {
    edgeLevel = edgeLevelList.SelectedData().value_or(edgeLevel);
}

void COvScaleMainDlg::OnSelchangeNoiseLevel() {
    noiseLevel = noiseLevelList.SelectedData().value_or(noiseLevel);
}
