#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "host/api/globals.h"
#include "imagefile/image_writer.h"
#include "platform/device_context.h"
#include "platform/dialog.h"
#include "platform/handles.h"
#include "platform/tool_tip.h"
#include "sizemodel/size_model.h"
#include "ui/dialogs/integer_edit.h"
#include "ui/dialogs/progress_dlg.h"
#include "ui/texts/string_table.h"

class OutputFile;

// The one dialog of an export. The user sets the target's size and the effects in it, and its Save
// button does all the work: it ends with IDOK only once the file is complete.
class COvScaleMainDlg : public CDialog {
public:
    // The source is read as this many interleaved planes of 8 bits: red, green and blue.
    static constexpr int kPlanes = 3;

    COvScaleMainDlg();

    // Set before DoModal.
    ExportGlobals* globals = nullptr;
    BITMAPINFOHEADER sourceInfo{};
    double sourceResolution = 0;  // in pixels per inch, as the host tells it
    int32_t languageId = OvscaleString::kEnglish;

    // Read after IDOK.
    CString outputPath;
    int32_t noiseLevel = Normal;
    int32_t edgeLevel = Normal;

private:
    enum EffectLevel : int32_t { VeryLow = 1, Low = 64, Normal = 128, High = 192, VeryHigh = 255 };
    enum SizeMode : int32_t { CustomSize = 0, PaperSize = 1 };
    enum Format : int32_t { Jpeg = 0, Tiff = 1, Bmp = 2, NotLoaded = 255 };
    enum class Side { Width, Height };
    static constexpr int32_t kA4LandscapeItem = 13;
    static constexpr int32_t kNormalLevelItem = 2;

    struct LayoutRects;
    struct ListSetting;

    // How the writing of the file ended. A stop has no message.
    struct SaveOutcome {
        bool saved;
        const OvscaleString::Message* message;
    };

    // main_dlg.cpp
    MessageMap GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnDestroy();
    void OnHelp();
    void CreateChainIcons();
    bool CreateSizeModel();
    void CreateFonts();
    void CreateToolTips();
    CString Text(OvscaleString::Lookup lookup, const char* key, const char* fallback) const;
    CString MainText(const char* key, const char* fallback) const;
    void ShowMessage(UINT type, const OvscaleString::Message& message);
    bool Confirm(const OvscaleString::Message& question, UINT defaultButton) const;

    // layout.cpp
    void LayoutControls();
    void ShowResolution();
    void UpdateScaledSize();
    CString FormatByteSize(uint64_t bytes) const;
    static CString FormatDecimal(const Ovscale::DecimalValue& value);

    // lists.cpp
    void FillPaperList();
    void FillUnitLists();
    void FillEffectLists();
    void OnSelchangeEdgeLevel();
    void OnSelchangeNoiseLevel();

    // size_controls.cpp
    bool PreTranslateMessage(MSG& message) override;
    void OnLButtonDown();
    void OnKillfocusWidth() { CommitField(&COvScaleMainDlg::ApplyWidth); }
    void OnKillfocusHeight() { CommitField(&COvScaleMainDlg::ApplyHeight); }
    void OnKillfocusResolution() { CommitField(&COvScaleMainDlg::ApplyResolution); }
    void OnSelchangeWidthUnit() { ShowSide(Side::Width); }
    void OnSelchangeHeightUnit() { ShowSide(Side::Height); }
    void OnSelchangeResolutionUnit();
    void CommitField(void (COvScaleMainDlg::*apply)());
    void ApplyWidth() { ApplySide(Side::Width); }
    void ApplyHeight() { ApplySide(Side::Height); }
    void ApplySide(Side side);
    void ApplyResolution();
    void ShowSide(Side side);
    void UpdateSizeTexts();
    CString FormatSideText(Ovscale::SizeUnit unit, Side side) const;
    CIntegerEdit& EditOf(Side side) { return side == Side::Width ? widthEdit : heightEdit; }
    std::optional<Ovscale::SizeUnit> UnitOf(Side side) const;
    Ovscale::PixelSize TargetSize() const;  // rounded to whole pixels
    uint64_t TargetArea() const;

    // paper_controls.cpp
    void OnSelchangePaperList();
    void OnClickedCustomSize();
    void OnClickedPaperSize();
    void OnClickedConstrain();
    void EnableSizeControls();
    std::optional<Ovscale::Paper> SelectedPaper() const;
    void EnterPaperMode(const Ovscale::Paper& paper);
    void RememberPaper() { lastPaperIndex = paperList.GetCurSel(); }
    void SelectA4Instead();
    void GiveUpProportions();

    // painting.cpp
    void OnPaint();
    void PaintSourceValues(CDC& dc) const;
    void PaintTargetLabels(CDC& dc) const;
    void OnSelchangeSourceWidthUnit();
    void OnSelchangeSourceHeightUnit();
    void OnSelchangeSourceResolutionUnit();

    // settings.cpp
    static std::span<const ListSetting> ListSettings();
    void LoadSettings();
    void SaveSettings() const;

    // save.cpp
    void OnSave();
    void Save();
    bool Require(bool condition, UINT type, const OvscaleString::Message& otherwise);
    bool CheckTargetSize();
    bool AskForFile();
    bool CheckFormatLimit();
    bool AskForCompression();
    bool CheckDestination(bool existedBefore);
    SaveOutcome WriteOutputFile();
    void CreateWriter(const CString& path);
    bool HasRoomForFile() const;
    int32_t EnlargeInto(OutputFile& file);
    void OpenInHost() const;

    // scaler_run.cpp
    int32_t RunScaler();
    static int32_t ProgressCallback(float percent, int32_t, int32_t, int32_t, void* context);
    static int32_t ReadRowsCallback(uint8_t** pixels, int32_t left, int32_t top, int32_t width,
                                    int32_t rows, void* context);
    static int32_t WriteRowsCallback(const uint8_t* pixels, int32_t left, int32_t top,
                                     int32_t width, int32_t rows, void* context);
    void ShowProgress(double percent);
    int32_t Poll();
    bool StopConfirmed() const { return progressDlg && !progressDlg->cancelEnabled; }

    // progress_window.cpp
    void ShowProgressDialog();
    void CloseProgressDialog();
    void DisableProgressCancel();
    void AskWhetherToStop();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // These outlive the window: it can go with the host's while a handler waits in a message box.
    std::unique_ptr<OvscaleString::CStringTable> stringTable;  // null for a language without one
    std::unique_ptr<Ovscale::SizeModel> sizeModel;
    bool setUpFinished = false;

    // The user's choices.
    bool constrain = true;
    int32_t sizeMode = CustomSize;
    int32_t lastPaperIndex = kA4LandscapeItem;  // the last item that could be applied
    int32_t format = NotLoaded;                 // as stored, so any number until a file is chosen
    int32_t compression = 0;                    // JPEG: the quality; TIFF: nonzero for LZW
    int32_t openAfterSave = 1;                  // as stored; nonzero for yes
    CString savePath;                           // the folder saved to last

    // Handlers nest inside message boxes and focus changes; these keep a second one out.
    bool killFocusBusy = false;
    bool saveBusy = false;
    bool messageBoxOpen = false;

    // Only during a save.
    std::unique_ptr<Ovscale::ImageWriter> writer;
    std::unique_ptr<CProgressDlg> progressDlg;  // stays null when no window can be made
    int64_t elapsedSeconds = 0;
    int64_t lastSeconds = 0;  // the clock at the previous progress report

    UniqueFont font12;
    UniqueFont font11;
    UniqueIcon chainIconDark;
    UniqueIcon chainIconGrey;
    CToolTipCtrl toolTip;
    CComboBox paperList;
    CComboBox edgeLevelList;
    CComboBox noiseLevelList;
    CComboBox widthUnitList;
    CComboBox heightUnitList;
    CComboBox resolutionUnitList;
    CComboBox sourceResolutionUnitList;
    CIntegerEdit widthEdit;
    CIntegerEdit heightEdit;
    CIntegerEdit resolutionEdit;
};
