/*
 * Accepts a host only if its property suite has exactly the expected version, at least the
 * expected number of procedures, and both the getter and the setter.
 */
#include "plugin/host_check.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/application.h"
#include "platform/window_ref.h"
#include "resources/resource_ids.h"

namespace {

void Alert(UINT stringId) {
    constexpr std::string_view kPlaceholder = "^1";
    constexpr char kOldestHost[] = "2.5";

    char pattern[256] = {};
    // If the string cannot be loaded, the zeroed buffer leaves an empty text.
    LoadStringA(ModuleInstance(), stringId, pattern, sizeof pattern);
    std::string text = pattern;
    if (const size_t at = text.find(kPlaceholder); at != std::string::npos) {
        text.replace(at, kPlaceholder.size(), kOldestHost);
    }
    WindowRef().ShowMessageBox(CString(text), MB_ICONWARNING);
}

}  // namespace

bool CheckHostSuiteOrAlert(const PropertyProcs* procs) {
    if (procs && procs->propertyProcsVersion == PropertyProcs::kVersion &&
        procs->numPropertyProcs >= PropertyProcs::kCount && procs->getPropertyProc &&
        procs->setPropertyProc) {
        return true;
    }
    // Only a higher version counts as too new. A null suite, or one of the right version that
    // lacks procedures, is reported as too old.
    const bool newer = procs && procs->propertyProcsVersion > PropertyProcs::kVersion;
    Alert(newer ? IDS_HOST_TOO_NEW : IDS_HOST_TOO_OLD);
    return false;
}
