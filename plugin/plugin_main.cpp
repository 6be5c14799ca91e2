// The module's one entry point. A host calls prepare, start and finish; start does all the work.

#include <algorithm>
#include <new>

#include "host/api/handles.h"
#include "platform/application.h"
#include "platform/exception.h"
#include "plugin/export_start.h"
#include "plugin/host_check.h"
#include "plugin/scripting.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/main/main_dlg.h"

namespace {

constexpr int32_t kMaxData = 524288;

class Cdir8pluginApp : public CWinApp {
public:
    // Runs while the module's static objects are constructed, so before a host can call
    // PluginMain. An exception here would end the process, because the constructor is noexcept.
    Cdir8pluginApp() noexcept { CWinApp::InitInstance(); }
} theApp;

// An empty rectangle tells the host that no more pixels are wanted.
void RequestNothing(ExportRecord& host) {
    // Both forms are cleared, so the request is empty whichever coordinates the host reads.
    host.theRect = {};
    host.theRect32 = {};
}

// Planes beyond those the dialog needs, such as an alpha channel, are no reason to refuse the
// image.
bool IsRgb8(const ExportRecord& host) {
    return host.imageMode == plugInModeRGBColor && host.depth == 8 &&
           host.planes >= COvScaleMainDlg::kPlanes;
}

void DoAbout() {
    COvscaleAboutDlg dialog;
    dialog.languageId = ReadLanguageId();
    dialog.DoModal();
}

void DoPrepare(ExportGlobals& globals) {
    ExportRecord& host = *globals.exportRecord;
    // Answered during prepare, so that it is settled when DoExport chooses between the two image
    // sizes at start.
    if (host.HostSupports32BitCoordinates) host.PluginUsing32BitCoordinates = 1;
    // Lowers the host's offer but never raises it: 1000000 becomes 524288, and 300000 stays.
    host.maxData = std::min(host.maxData, kMaxData);
}

void DoStart(ExportGlobals& globals) {
    ExportRecord& host = *globals.exportRecord;
    // Cleared before the checks, so that a refused start asks for no pixels either. It is cleared
    // again after the export.
    RequestNothing(host);
    host.loPlane = 0;
    host.hiPlane = 0;
    if (!CheckHostSuiteOrAlert(host.propertyProcs)) {
        *globals.result = errPlugInHostInsufficient;
    } else if (!IsRgb8(host)) {
        *globals.result = exportBadMode;
    } else {
        // The dialog is shown even for an action that asks for none.
        ReadScriptParams(globals);
        DoExport(globals);
        RequestNothing(host);
    }
}

// Start leaves an empty rectangle, so there is nothing to continue; a call that comes anyway is
// answered as cancelled.
void DoContinue(ExportGlobals& globals) {
    RequestNothing(*globals.exportRecord);
    *globals.result = userCanceledErr;
}

void DoFinish(ExportGlobals& globals) {
    WriteScriptParams(globals);
}

// Turns exceptions into result codes, since none may cross into the host. A selector that matches
// none of the four does nothing.
void Dispatch(int16_t selector, ExportGlobals& globals) noexcept {
    try {
        if (selector == exportSelectorPrepare) DoPrepare(globals);
        if (selector == exportSelectorStart) DoStart(globals);
        if (selector == exportSelectorContinue) DoContinue(globals);
        if (selector == exportSelectorFinish) DoFinish(globals);
    } catch (const std::bad_alloc&) {
        *globals.result = memFullErr;
    } catch (...) {
        *globals.result = paramErr;
    }
}

}  // namespace

extern "C" __declspec(dllexport) void PluginMain(int16_t selector, void* parameters, Handle* data,
                                                 int16_t* result) noexcept {
    // Handled before the parameters are taken for an ExportRecord, and without allocating globals.
    if (selector == exportSelectorAbout) {
        try {
            DoAbout();
        } catch (...) {
            ReportCurrentException(GetActiveWindow());
        }
        return;
    }

    ExportRecord& host = *static_cast<ExportRecord*>(parameters);
    ExportGlobals* globals = AllocateGlobals(host, *data, result);
    if (!globals) {
        *result = memFullErr;
        return;
    }
    Dispatch(selector, *globals);
    // Reached even after a failed call, because Dispatch lets no exception out. The globals must
    // not be used past this point, as an unlocked handle may move.
    HostUnlockHandle(host.handleProcs, *data);
}
