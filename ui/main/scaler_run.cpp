// The engine's run during a save: rows from the host, rows to the writer, and between them the
// only chances for the windows to handle messages.

#include <cmath>
#include <ctime>
#include <exception>

#include "engine/dir8_engine.h"
#include "engine/scaler_dir8.h"
#include "ui/main/main_dlg.h"
#include "ui/main/remaining_time.h"

namespace {

using Ovscale::ResultCode;

// A callback answers these or FileError. The scaler reports kStop as Cancelled.
constexpr int32_t kGoOn = 0;
constexpr int32_t kNoPixels = -1;
constexpr int32_t kStop = Ovscale::EngineResult::Stopped;

// Before this much is done, an estimate of the time would be wild.
constexpr double kPercentBeforeEstimate = 1.0;

void RequestRows(ExportRecord& host, const VRect& area) {
    host.theRect32 = area;
    if (!host.Uses32BitCoordinates()) {
        host.theRect = {static_cast<int16_t>(area.top), static_cast<int16_t>(area.left),
                        static_cast<int16_t>(area.bottom), static_cast<int16_t>(area.right)};
    }
    // Further planes are alpha channels.
    host.loPlane = 0;
    host.hiPlane = COvScaleMainDlg::kPlanes - 1;
}

}  // namespace

int32_t COvScaleMainDlg::RunScaler() try {
    Ovscale::ScalerDir8 scaler;
    scaler.srcWidth = sourceInfo.biWidth;
    scaler.srcHeight = sourceInfo.biHeight;
    scaler.dstWidth = TargetSize().width;
    scaler.dstHeight = TargetSize().height;
    const auto edge = static_cast<uint8_t>(edgeLevel);
    const auto noise = static_cast<uint8_t>(noiseLevel);
    scaler.SetParam(Ovscale::ScalerParam::EdgeLevel, &edge, sizeof edge);
    scaler.SetParam(Ovscale::ScalerParam::NoiseLevel, &noise, sizeof noise);
    scaler.progressProc = ProgressCallback;
    scaler.readProc = ReadRowsCallback;
    scaler.writeProc = WriteRowsCallback;
    scaler.context = this;

    elapsedSeconds = 0;
    lastSeconds = _time64(nullptr);
    const int32_t result = scaler.Run();
    // The scaler no longer listens to its last reports, but the user has been promised a stop.
    return StopConfirmed() ? ResultCode::Cancelled : result;
} catch (const std::exception&) {
    return Ovscale::EngineResult::NoMemory;
}

int32_t COvScaleMainDlg::ProgressCallback(float percent, int32_t, int32_t, int32_t, void* context) {
    auto& dialog = *static_cast<COvScaleMainDlg*>(context);
    dialog.ShowProgress(percent);
    return dialog.Poll();
}

int32_t COvScaleMainDlg::ReadRowsCallback(uint8_t** pixels, int32_t left, int32_t top,
                                          int32_t width, int32_t rows, void* context) {
    auto& dialog = *static_cast<COvScaleMainDlg*>(context);
    ExportRecord& host = *dialog.globals->exportRecord;
    RequestRows(host, {top, left, top + rows, left + width});
    if (!host.advanceState || host.advanceState() != noErr || !host.data) return kNoPixels;
    *pixels = static_cast<uint8_t*>(host.data);
    return dialog.Poll();
}

int32_t COvScaleMainDlg::WriteRowsCallback(const uint8_t* pixels, int32_t /*left*/, int32_t /*top*/,
                                           int32_t width, int32_t rows, void* context) {
    auto& dialog = *static_cast<COvScaleMainDlg*>(context);
    if (!pixels) return kNoPixels;
    const uint32_t rowBytes = width * kPlanes;
    for (int32_t row = 0; row < rows; ++row, pixels += rowBytes) {
        if (dialog.writer->WriteRows(pixels, rowBytes) != ResultCode::Ok) {
            return ResultCode::FileError;
        }
    }
    return dialog.Poll();
}

// Runs for every row, so the estimate changes at most once a second.
void COvScaleMainDlg::ShowProgress(double percent) {
    const int64_t nowSeconds = _time64(nullptr);
    const int64_t passed = nowSeconds - std::exchange(lastSeconds, nowSeconds);
    elapsedSeconds += passed;
    if (!progressDlg || StopConfirmed()) return;

    if (percent > kPercentBeforeEstimate && passed > 0) {
        progressDlg->SetDetailText(RemainingTimeText(stringTable.get(), percent, elapsedSeconds));
    }
    progressDlg->SetPos(std::lround(percent));
}

// How every callback ends. The progress window's pump looks for a stop and serves this dialog too;
// without that window, one message of this dialog is let through.
int32_t COvScaleMainDlg::Poll() {
    if (progressDlg) {
        if (!StopConfirmed() && !progressDlg->PumpMessages()) AskWhetherToStop();
    } else if (MSG message; PeekMessageA(&message, Handle(), 0, 0, PM_REMOVE)) {
        IsDialogMessageA(Handle(), &message);
    }
    return StopConfirmed() ? kStop : kGoOn;
}
