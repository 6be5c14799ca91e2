#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "resources/resource_ids.h"
#include "standin/export.h"
#include "standin/export_driver.h"
#include "tests/support/imagefiles/decoded_image.h"
#include "tests/support/temp_folder.h"

// Exports through the built module in the stand-in host, from an empty registry into an empty
// folder.
class ExportFixture : public testing::Test {
protected:
    using User = std::function<void(const standin::Dialog& main)>;

    static constexpr char kProductKey[] = "Software\\ORVELD\\Ampliven";
    static constexpr char kSettingsKey[] = "Software\\ORVELD\\Ampliven\\SCALER";

    ExportFixture() { ClearRegistry(); }
    ~ExportFixture() override { ClearRegistry(); }

    // Runs an export whose main dialog `user` works, and cancels whatever is left open. Answers the
    // module's result.
    int16_t Run(standin::Export& job, const User& user);
    int16_t Run(const User& user);

    // Saves, expecting success, and reads the file back.
    DecodedImage SaveAndDecode(standin::Export& job, const standin::SaveChoice& choice,
                               const User& before = {});

    static void ClearRegistry();
    static void SetLanguage(HKEY root, DWORD languageId);
    static void Store(const char* setting, DWORD value);
    static DWORD Stored(const char* setting);

    standin::Picture picture = standin::DrawTestCard(60, 40);
    standin::PlugIn plugIn;
    TempFolder folder{"my pictures"};
};

// A picture without pixels, for tests that never save.
standin::Picture Dimensions(int width, int height, double resolution);

// Opens the save-file dialog, cancels it, and answers the name that it offered.
std::string OfferedName(const standin::Dialog& main);

// Loads the compiler's runtime DLL, as another plug-in in the host may. Throws when it cannot.
UniqueLibrary LoadSharedRuntime();
