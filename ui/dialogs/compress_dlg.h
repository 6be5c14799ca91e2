#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/handles.h"
#include "ui/texts/string_table.h"

// Any other number gives a dialog without options that stores nothing.
enum class CompressionKind : int32_t { Jpeg = 0, Tiff = 1 };

// The modal dialog for the JPEG quality or the TIFF compression. It starts from the stored choice
// and stores the new one however it is closed.
class CCompressDlg : public CDialog {
public:
    // The most pixels that a TIFF file may have.
    static constexpr uint64_t kMaxUncompressedArea = 37000ULL * 37000;
    static constexpr uint64_t kMaxLzwArea = 120000ULL * 120000;

    // `table` is borrowed and may be null.
    CCompressDlg(CompressionKind kind, const OvscaleString::CStringTable* table,
                 const CWnd* parent);

    // In pixels. OK is refused for an area that the chosen kind of TIFF cannot hold.
    int32_t targetWidth = 0;
    int32_t targetHeight = 0;

    // The result: a quality from 0 to 100, or 1 for LZW and 0 for no compression.
    int32_t value = 0;

protected:
    MessageMap GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnDestroy();
    void OnHScroll();
    void OnSelchangePreset();
    void OnChangeQuality();
    void OnUpdateQuality();
    void OnPaint();

    void SetUpQualityControls();
    void SetUpButtons();
    void ShowControlsForKind() const;
    void LoadSettings();
    void SaveSettings() const;

    void SetQualityValue(int quality);
    void WriteQualityField(int quality);
    void SelectPresetBand(int quality) const;
    void SetLzw(bool lzw) const;
    bool IsLzw() const;

    CSliderCtrl Slider() const;
    CComboBox Presets() const;
    CString Text(const char* key, const char* fallback) const;

    CompressionKind kind;
    bool updating = false;  // the dialog itself is writing the quality field
    const OvscaleString::CStringTable* table;
    int32_t languageId = OvscaleString::kEnglish;
    UniqueFont font12;
    UniqueFont font11;
};
