/*
 * Drives the plug-in module through its entry point, as a host would. An Export holds the record
 * that a job passes with each selector; Run, RunToMessage and SaveAndDecode go through an export
 * while a second function answers the dialog or message. The tests then look at the result code,
 * the changed record, the recorded script or the blocks left in the handle suite. Others read the
 * module's own tables and resources, or switch the language in the registry.
 */
#include <windows.h>

#include <shlwapi.h>

#include <set>

#include "host/api/descriptors.h"
#include "tests/support/export/export_fixture.h"
#include "tests/support/module_image.h"

namespace {

using namespace standin;
using namespace std::string_literals;

class PluginMain : public ExportFixture {
protected:
    // Runs an export that ends with a message and without the main dialog.
    std::pair<int16_t, std::string> RunToMessage(Export& job) {
        std::pair<int16_t, std::string> outcome;
        Drive([&] { outcome.first = job.Run(plugIn); },
              [&] { outcome.second = AnswerMessageBox(); });
        return outcome;
    }
};

TEST_F(PluginMain, IsTheOnlyExportOfAModuleThatNeedsOnlyWindows) {
    HMODULE module = plugIn.Module();
    const auto* exports = TableOf<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    EXPECT_EQ(exports->NumberOfFunctions, 1u);

    const std::set<std::string> shipped = {"advapi32.dll", "comctl32.dll", "comdlg32.dll",
                                           "gdi32.dll",    "kernel32.dll", "msvcrt.dll",
                                           "shell32.dll",  "user32.dll",   "version.dll"};
    // The import table ends with an entry whose Name is 0.
    for (auto* import = ImportsOf(module); import->Name; ++import) {
        // A copy, because CharLowerA writes into its argument and the module's image must stay as
        // it is.
        std::string name = At<char>(module, import->Name);
        EXPECT_TRUE(shipped.contains(CharLowerA(name.data()))) << name;
    }
}

// Both resources are counted out by hand, so a wrong length would derail a host.
TEST_F(PluginMain, DescribesItselfInWellFormedResources) {
    EXPECT_EQ(plugIn.MenuName(), "Ampliven...");
    // The s suffix keeps the zero bytes, which count towards the length of each property.
    EXPECT_EQ(plugIn.Property(MakeCode("hstm")), "\0\0\0\0Csvollun\x80\x3E\0\0"s);
    EXPECT_EQ(plugIn.Property(MakeCode("mode")), "\x10\0\0\0"s);
    // The 29 characters are filled up with zeros to 32, a multiple of four.
    EXPECT_EQ(plugIn.Property(MakeCode("enbl")), "in (PSHOP_ImageMode, RGBMode)\0\0\0"s);

    // Puts the length in one byte before the words, so "in" becomes a 2 and two letters.
    const auto text = [](const std::string& words) { return char(words.size()) + words; };
    const std::string terminology =
        "\1\0\1\0\0\0\0\0\1\0"s + text("Orveld") + text("Adobe example plug-ins") +
        "Xpvo\1\0\1\0\0\0\1\0"s + text("Orveld Ovscale") + "Csvo" +
        text("Ampliven export plug-in") + "\2\0"s + text("<Inheritance>") + "^#@crpxE" +
        text("parent class export") + "\0\x10"s + text("in") + "  nI htP" +
        text("file destination") + "\0\x10\0\0\0\0\0\0"s;
    HRSRC resource = FindResourceA(plugIn.Module(), MAKEINTRESOURCEA(IDR_PLUG_IN), "AETE");
    // Built with the resource's size, so a missing or surplus byte fails the comparison too.
    EXPECT_EQ(std::string(static_cast<char*>(LoadResource(plugIn.Module(), resource)),
                          SizeofResource(plugIn.Module(), resource)),
              terminology);
}

TEST_F(PluginMain, AnswersTheQuietSelectorsWithOneUnlockedHandle) {
    Export job(picture);
    EXPECT_EQ(plugIn.Call(exportSelectorPrepare, &job.record), noErr);
    EXPECT_EQ(job.record.maxData, 524288);
    EXPECT_EQ(job.record.PluginUsing32BitCoordinates, 1);

    // Nonzero, so the 0 below has to come from the plug-in. Continue without a Start before it is
    // answered as a cancelled export.
    job.record.theRect32.bottom = 1;
    EXPECT_EQ(plugIn.Call(exportSelectorContinue, &job.record), userCanceledErr);
    EXPECT_EQ(job.record.theRect32.bottom, 0);
    EXPECT_EQ(plugIn.Call(5, &job.record), noErr);
    ASSERT_EQ(blocks.size(), 1u);
    // The calls above share one block, which has to be left unlocked between them.
    EXPECT_EQ(blocks.begin()->second->locks, 0);
}

TEST_F(PluginMain, ReportsThatThereIsNoMemoryForItsGlobals) {
    HandleProcs exhausted = handleProcs;
    exhausted.newProc = [](int32_t) -> Handle { return nullptr; };
    Export job(picture);
    job.record.handleProcs = &exhausted;
    EXPECT_EQ(job.Run(plugIn), memFullErr);
}

TEST_F(PluginMain, ShowsTheAboutBoxAndTouchesNothing) {
    int16_t result = 0;
    // About comes without a record, so it may neither read one nor allocate globals.
    Drive([&] { result = plugIn.Call(exportSelectorAbout, nullptr); },
          [] {
              HWND box = nullptr;
              // #32770 is the window class that Windows gives to dialogs.
              WaitUntil("the about box",
                        [&] { return IsWindowVisible(box = FindWindowA("#32770", nullptr)); });
              RECT client;
              GetClientRect(box, &client);
              EXPECT_EQ(client.right, 385);
          });
    EXPECT_EQ(result, PlugIn::kUntouched);
    EXPECT_TRUE(blocks.empty());
}

TEST_F(PluginMain, RefusesWhatIsNotRgbOf8Bits) {
    const struct {
        // In the second case just the depth is wrong, in the third just the planes. Extra planes
        // are no reason to refuse, as the host with five of them shows further down.
        int16_t mode, depth, planes;
    } images[] = {{4, 8, 4}, {plugInModeRGBColor, 16, 3}, {plugInModeRGBColor, 8, 1}};
    for (const auto& image : images) {
        Export job(picture);
        job.record.imageMode = image.mode;
        job.record.depth = image.depth;
        job.record.planes = image.planes;
        Drive([&] { EXPECT_EQ(job.Run(plugIn), exportBadMode); }, [] {});
    }
}

TEST_F(PluginMain, AlertsAboutAHostThatIsTooOldOrTooNew) {
    Export job(picture);
    // A host without the property suite counts as too old, one with version 2 of it as too new.
    job.record.propertyProcs = nullptr;
    const auto [oldResult, oldText] = RunToMessage(job);
    EXPECT_EQ(oldResult, errPlugInHostInsufficient);
    EXPECT_TRUE(oldText.ends_with(" 2.5 or later.")) << oldText;

    PropertyProcs newer = propertyProcs;
    newer.propertyProcsVersion = 2;
    job.record.propertyProcs = &newer;
    const auto [newResult, newText] = RunToMessage(job);
    EXPECT_EQ(newResult, errPlugInHostInsufficient);
    EXPECT_NE(newText.find("newer"), std::string::npos) << newText;
}

// Wine picks the version that it reports when a program starts, hence the process of its own.
TEST_F(PluginMain, RefusesWindows2000) {
    constexpr char kWineKey[] = "Software\\Wine\\AppDefaults\\plugin_tests.exe";
    // The size 6 counts the five letters and the closing zero.
    SHSetValueA(HKEY_CURRENT_USER, kWineKey, "Version", REG_SZ, "win2k", 6);
    // Runs in the child process, which reports to the test through stderr and its exit code.
    const auto runAndTell = [this] {
        // std::exit does not destroy the fixture, so its folder is removed here.
        RemoveDirectoryA(folder.Path().c_str());
        Export job(picture);
        const auto [result, text] = RunToMessage(job);
        std::fputs(text.c_str(), stderr);
        std::exit(result == userCanceledErr ? 0 : 1);
    };
    EXPECT_EXIT(runAndTell(), testing::ExitedWithCode(0), "This OS is not supported");
    SHDeleteKeyA(HKEY_CURRENT_USER, kWineKey);
}

TEST_F(PluginMain, ReportsASavedFileAndRecordsItsFolder) {
    const std::string path = folder.File("out.jpg");
    Export job(picture, {{keyIn, "C:\\played\\"}, {keyEdgeLevel, "\xFF\0\0\0"s}});
    // Cleared, so that the 1 below must come from the plug-in.
    job.record.dirty = 0;
    SaveAndDecode(job, {path},
                  [](const Dialog& main) { EXPECT_EQ(main.Text(IDC_EDGE_LEVEL), "Normal"); });

    EXPECT_EQ(job.record.dirty, 1);
    EXPECT_EQ(job.record.filename.View(), path);
    EXPECT_EQ(job.record.theRect32.bottom, 0);
    // The new folder replaces the played one and is followed by eight zero bytes. The edge level
    // is not recorded.
    EXPECT_EQ(job.Recorded(), (Script{{keyIn, folder.Path() + std::string(8, '\0')}}));
    EXPECT_EQ(blocks.size(), 2u);  // the globals and the new descriptor
}

// The played action lacks the destination, which is no error.
TEST_F(PluginMain, LeavesTheRecordAloneOnCancel) {
    Export job(picture, {{keyNoiseLevel, "\1\0\0\0"s}});
    job.record.dirty = 0;
    EXPECT_EQ(Run(job, [](const Dialog& main) { main.Press(IDC_WIDTH, VK_ESCAPE); }),
              userCanceledErr);
    EXPECT_EQ(job.record.dirty, 0);
    EXPECT_EQ(job.record.filename.View(), picture.name);
    EXPECT_EQ(plugIn.Call(exportSelectorFinish, &job.record), noErr);
    // After a cancel not even the played noise level is written back.
    EXPECT_EQ(job.Recorded(), Script{});
}

TEST_F(PluginMain, GetsTheSameFileFromEveryKindOfHost) {
    picture.profile = "a colour profile";
    const std::pair<const char*, void (*)(ExportRecord&)> hosts[] = {
        {"alpha channels", [](ExportRecord& host) { host.planes = 5; }},
        {"16-bit coordinates",
         [](ExportRecord& host) {
             host.HostSupports32BitCoordinates = 0;
             // Zeroed, so a plug-in that read this size in spite of the flag would find an empty
             // image.
             host.imageSize32 = {};
         }},
        {"no suites",
         [](ExportRecord& host) {
             host.handleProcs = nullptr;
             host.descriptorParameters = nullptr;
         }},
    };
    const auto fileFrom = [&](const std::string& name, void (*adjust)(ExportRecord&)) {
        PlugIn own;  // a data slot serves one kind of handle
        Export job(picture);
        adjust(job.record);
        Drive([&] { EXPECT_EQ(job.Run(own), noErr); },
              [&] {
                  Save(WaitForMainDialog(), {folder.File(name + ".tif"), FileKind::Tiff});
              });
        return ReadBytes(folder.File(name + ".tif"));
    };
    const std::string usual = fileFrom("usual", [](ExportRecord&) {});
    // Without this check, files that all lack the profile would pass as equal.
    ASSERT_NE(usual.find(picture.profile), std::string::npos);
    for (const auto& [name, adjust] : hosts) {
        EXPECT_TRUE(fileFrom(name, adjust) == usual) << name;
    }
}

using PluginMainJapanese = PluginMain;

TEST_F(PluginMainJapanese, TakesTheLanguageFromTheMachineBeforeTheUser) {
    const auto expectTexts = [this](const char* save, const char* paper, const char* group) {
        Run([&](const Dialog& main) {
            EXPECT_EQ(main.Title(), "Ampliven");
            EXPECT_EQ(main.Text(IDOK), save);
            EXPECT_EQ(main.Text(IDC_PAPER_LIST), paper);
            EXPECT_EQ(main.Text(IDC_TARGET_GROUP), group);
        });
    };
    SetLanguage(HKEY_CURRENT_USER, 17);
    expectTexts("保存", "A4 横 (297 mm x 210 mm)", "適用後のサイズ:7.03K");
    // The user's 17 is still there, but the machine's 12 wins: the button turns English, the paper
    // is blank and the group shows no size.
    SetLanguage(HKEY_LOCAL_MACHINE, 12);
    expectTexts("Save", "", "適用後のサイズ");
    ClearRegistry();
    expectTexts("Save", "A4 Landscape (297 mm x 210 mm)", "Scaled image size:7.03K");
}

// The second byte of 表 is a backslash.
TEST_F(PluginMainJapanese, KeepsANameWhoseSecondByteIsABackslash) {
    const std::string path = folder.File("表.jpg");
    // An older file under the same name has to be replaced.
    WriteBytes(path, "older");
    picture.name = "表.psd";
    Export job(picture);
    const DecodedImage saved =
        SaveAndDecode(job, {path}, [](const Dialog& main) { EXPECT_EQ(OfferedName(main), "表"); });
    EXPECT_EQ(saved.width, 60u);
    // A name cut at the backslash byte would show up here as another or a second file.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"表.jpg"});
    // Comparing through c_str stops at the first zero, which leaves out the bytes that pad the
    // recorded folder.
    EXPECT_STREQ(job.Recorded()[keyIn].c_str(), folder.Path().c_str());
}

}  // namespace
