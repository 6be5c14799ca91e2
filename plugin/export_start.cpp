/*
 * Runs one export through the main dialog and turns the way it ended into a result for the host.
 * DoExport reads the language and checks Windows, then gives the dialog the source image's header,
 * resolution and the globals before running it modally. After IDOK the chosen levels, path and
 * folder go back into the globals and the export record; any other end code only sets an error in
 * the host's result.
 */
#include "plugin/export_start.h"

#include <windows.h>

#include <cstring>
#include <new>

#include "host/api/handles.h"
#include "host/system/registry.h"
#include "platform/path.h"
#include "ui/main/main_dlg.h"

namespace {

constexpr OvscaleString::Message kUnsupportedSystem = {
    "Error_InvalidOS_Main", "This OS is not supported.", "Error_InvalidOS_Sub", "Exit plug-in."};

// Windows XP, and Vista or later.
bool IsSupportedOS() {
    // GetVersionExA fails unless the structure's size is filled in first.
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    // Major version 5 passes only with minor 1, so 5.0 and 5.2 are refused, while 6 and above pass
    // whatever the minor number.
    return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT &&
           (version.dwMajorVersion >= 6 ||
            (version.dwMajorVersion == 5 && version.dwMinorVersion == 1));
}

BITMAPINFOHEADER ImageHeader(const ExportRecord& host, int32_t width, int32_t height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    // Eight bits for each plane: 3 planes give 24 bits per pixel, 4 give 32.
    header.biBitCount = host.planes * 8;
    return header;
}

// Has the same signature as FillImageHeader32, so that DoExport can pick one of the two in a
// single expression.
void FillImageHeader(const ExportRecord& host, BITMAPINFOHEADER& header) {
    header = ImageHeader(host, host.imageSize.h, host.imageSize.v);
}

void FillImageHeader32(const ExportRecord& host, BITMAPINFOHEADER& header) {
    header = ImageHeader(host, host.imageSize32.h, host.imageSize32.v);
}

// The handle is as long as the whole path with its zero, and holds the folder padded with zeros.
// The export counts as done even when there is no memory for it.
void RememberDestination(ExportGlobals& globals, const CString& path) try {
    const HandleProcs* procs = globals.exportRecord->handleProcs;
    const CString folder = FolderOf(path);
    const int32_t size = path.GetLength() + 1;
    globals.ReplaceDestination(HostNewHandle(procs, size));
    if (!globals.destinationAlias) return;

    const LockedHandle alias(procs, globals.destinationAlias);
    // strncpy fills the rest of the handle with zeros when the folder is shorter than the path.
    if (alias.Bytes()) std::strncpy(alias.Bytes(), folder.GetString(), size);
} catch (const std::bad_alloc&) {
    // The handler of a function try block can still use the parameters, but the locals, the lock
    // on the handle among them, are already gone.
    globals.ReplaceDestination(nullptr);
}

void ReportSaved(ExportGlobals& globals, const COvScaleMainDlg& dialog) {
    globals.scriptNoiseLevel = static_cast<int16_t>(dialog.noiseLevel);
    globals.scriptEdgeLevel = static_cast<int16_t>(dialog.edgeLevel);
    globals.exportRecord->filename.Assign(dialog.outputPath.GetString());
    RememberDestination(globals, dialog.outputPath);
    globals.exportRecord->dirty = 1;
}

}  // namespace

int DoExport(ExportGlobals& globals) {
    COvScaleMainDlg dialog;
    // Read before the system check, because the refusal message is also shown in this language.
    dialog.languageId = ReadLanguageId();
    if (!IsSupportedOS()) {
        *globals.result = userCanceledErr;
        const auto table = OvscaleString::CreateStringTable(dialog.languageId);
        WindowRef().ShowMessageBox(MessageText(table.get(), kUnsupportedSystem), MB_OK);
        return 0;
    }

    const ExportRecord& host = *globals.exportRecord;
    (host.Uses32BitCoordinates() ? FillImageHeader32 : FillImageHeader)(host, dialog.sourceInfo);
    dialog.globals = &globals;
    dialog.sourceResolution = host.imageHRes / kFixedOne;

    // Without an owner to disable, the user could close the document under the export.
    if (!GetActiveWindow() && host.platformData && IsWindow(host.platformData->hwnd)) {
        // The host's window becomes the owner only if this thread has no active window and the
        // handle still names an existing one.
        dialog.SetOwner(host.platformData->hwnd);
    }

    // Only IDCANCEL counts as the user's cancellation; end codes other than that and IDOK become
    // paramErr.
    const int endCode = dialog.DoModal();
    if (endCode == IDOK) {
        ReportSaved(globals, dialog);
    } else {
        *globals.result = endCode == IDCANCEL ? userCanceledErr : paramErr;
    }
    return endCode;
}

int32_t ReadLanguageId() {
    int32_t languageId = OvscaleString::kEnglish;
    const UniqueKey machine = OpenKey(HKEY_LOCAL_MACHINE, kProductKeyPath, KeyUse::Load);
    const UniqueKey user = OpenKey(HKEY_CURRENT_USER, kProductKeyPath, KeyUse::Save);
    // English stays in place when the user's key cannot be opened, since nothing is read then.
    if (user) ReadRegistryDword("LanguageID", languageId, machine.get(), user.get());
    return languageId;
}
