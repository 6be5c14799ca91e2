// The choices that the main dialog keeps in the registry from one export to the next. Nothing read
// is checked: a position outside its list leaves that list without a selection.

#include <windows.h>

#include <shlobj.h>

#include "host/system/folders.h"
#include "host/system/registry.h"
#include "resources/resource_ids.h"
#include "ui/main/main_dlg.h"

namespace {

constexpr char kOpenAfterSaveName[] = "OPENPS";
constexpr char kFormatName[] = "FORMAT";

}  // namespace

struct COvScaleMainDlg::ListSetting {
    const char* name;
    int listId;
    int32_t defaultItem;
    void (COvScaleMainDlg::*follow)();  // what a new selection sets off
};

std::span<const COvScaleMainDlg::ListSetting> COvScaleMainDlg::ListSettings() {
    using Self = COvScaleMainDlg;
    static constexpr ListSetting kSettings[] = {
        {"SRCWUNIT", IDC_SOURCE_WIDTH_UNIT, 0, &Self::OnSelchangeSourceWidthUnit},
        {"SRCHUNIT", IDC_SOURCE_HEIGHT_UNIT, 0, &Self::OnSelchangeSourceHeightUnit},
        {"SRCRESUNIT", IDC_SOURCE_RESOLUTION_UNIT, 0, &Self::OnSelchangeSourceResolutionUnit},
        {"DSTWUNIT", IDC_WIDTH_UNIT, 0, &Self::OnSelchangeWidthUnit},
        {"DSTHUNIT", IDC_HEIGHT_UNIT, 0, &Self::OnSelchangeHeightUnit},
        {"DSTRESUNIT", IDC_RESOLUTION_UNIT, 0, &Self::OnSelchangeResolutionUnit},
        {"EDGEBOOST", IDC_EDGE_LEVEL, kNormalLevelItem, &Self::OnSelchangeEdgeLevel},
        {"NOISERED", IDC_NOISE_LEVEL, kNormalLevelItem, &Self::OnSelchangeNoiseLevel},
        {"PAPERLIST", IDC_PAPER_LIST, kA4LandscapeItem, &Self::RememberPaper},
    };
    return kSettings;
}

void COvScaleMainDlg::LoadSettings() {
    const UniqueKey key = OpenSettingsKey(KeyUse::Load);
    if (!key) return;

    for (const ListSetting& setting : ListSettings()) {
        GetDlgItem<CComboBox>(setting.listId)
            .SetCurSel(ReadSetting(key.get(), setting.name, setting.defaultItem));
        (this->*setting.follow)();
    }
    openAfterSave = ReadSetting(key.get(), kOpenAfterSaveName, 1);
    format = ReadSetting(key.get(), kFormatName, Jpeg);

    ReadSavePath(key.get(), key.get(), savePath);
    if (savePath.IsEmpty() || !FileExists(savePath.GetString())) {
        char pictures[MAX_PATH];
        savePath = LoadSpecialFolderPath(pictures, Handle(), CSIDL_MYPICTURES) ? pictures : "";
    }
}

void COvScaleMainDlg::SaveSettings() const {
    const UniqueKey key = OpenSettingsKey(KeyUse::Save);
    for (const ListSetting& setting : ListSettings()) {
        WriteRegistryDword(key.get(), setting.name,
                           GetDlgItem<CComboBox>(setting.listId).GetCurSel());
    }
    WriteRegistryDword(key.get(), kOpenAfterSaveName, openAfterSave);
    WriteRegistryDword(key.get(), kFormatName, format);
    WriteSavePath(key.get(), savePath);
}
