/*
 * Implements the helpers the export tests share: running an export while a simulated user works
 * its dialogs, reading the saved file back, and preparing or reading the registry settings. Both
 * Run overloads end in one Drive call, with the export on one side and the user on the other.
 */
#include "tests/support/export/export_fixture.h"

#include <windows.h>

#include <shlwapi.h>

#include <stdexcept>

int16_t ExportFixture::Run(standin::Export& job, const User& user) {
    int16_t result = noErr;
    // The user's side starts only once the main dialog is there. The result is written through the
    // reference and read after Drive has returned.
    standin::Drive([&] { result = job.Run(plugIn); }, [&] { user(standin::WaitForMainDialog()); });
    return result;
}

int16_t ExportFixture::Run(const User& user) {
    standin::Export job(picture);
    return Run(job, user);
}

DecodedImage ExportFixture::SaveAndDecode(standin::Export& job, const standin::SaveChoice& choice,
                                          const User& before) {
    const int16_t result = Run(job, [&](const standin::Dialog& main) {
        if (before) before(main);
        EXPECT_EQ(Save(main, choice), "");
    });
    EXPECT_EQ(result, noErr);
    return DecodeImage(choice.path);
}

void ExportFixture::ClearRegistry() {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        // SHDeleteKeyA removes the subkeys as well. A key that does not exist only yields an error
        // code, which is ignored here.
        SHDeleteKeyA(root, kProductKey);
    }
}

void ExportFixture::SetLanguage(HKEY root, DWORD languageId) {
    SHSetValueA(root, kProductKey, "LanguageID", REG_DWORD, &languageId, sizeof languageId);
}

void ExportFixture::Store(const char* setting, DWORD value) {
    SHSetValueA(HKEY_CURRENT_USER, kSettingsKey, setting, REG_DWORD, &value, sizeof value);
}

DWORD ExportFixture::Stored(const char* setting) {
    DWORD value = 0;
    DWORD size = sizeof value;
    // A missing setting fails the test by name, and the function then returns 0.
    EXPECT_EQ(SHGetValueA(HKEY_CURRENT_USER, kSettingsKey, setting, nullptr, &value, &size), 0)
        << setting;
    return value;
}

standin::Picture Dimensions(int width, int height, double resolution) {
    return {"Untitled", width, height, resolution, {}, {}};
}

std::string OfferedName(const standin::Dialog& main) {
    main.Click(IDOK);
    const standin::Dialog dialog = standin::WaitForFileDialog();
    std::string name = dialog.Text(FileNameId(dialog));
    dialog.Click(IDCANCEL);
    // Waits until the main dialog is back, so that the caller can go on using it.
    standin::WaitForMainDialog();
    return name;
}

UniqueLibrary LoadSharedRuntime() {
    const std::string path =
        standin::InBuildFolder("windows\\tests\\support\\export\\libgcc_s_dw2-1.dll");
    // The flag makes Windows look for the library's own dependencies in its folder, which needs a
    // full path. The library stays loaded only while the caller holds the result.
    UniqueLibrary runtime(LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!runtime) throw std::runtime_error("cannot load " + path);
    return runtime;
}
