// A small host that runs the module where Photoshop is not at hand.
//
//   standin [IMAGE]              shows the image, or a test card
//   standin --export [IMAGE]     and opens the export dialog at once
//   standin --save FILE [IMAGE]  works the dialogs itself and saves a 4x JPEG enlargement

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <stdexcept>

#include "resources/resource_ids.h"
#include "standin/export.h"
#include "standin/export_driver.h"

namespace standin {
namespace {

// Also the name of the window class, so registering and creating must both use it.
constexpr char kTitle[] = "Ampliven stand-in host";
enum Command { kExport = 1, kAbout };

struct Options {
    bool exportAtOnce = false;
    std::filesystem::path saveAs;
    std::filesystem::path image;
};

Options ParseOptions(std::span<wchar_t*> arguments) {
    Options options;
    // Starts at 1 to pass over the program's own name. An argument that is no option is the image,
    // and the last one given counts.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::wstring_view argument = arguments[i];
        if (argument == L"--export") {
            options.exportAtOnce = true;
        } else if (argument == L"--save" && i + 1 < arguments.size()) {
            // Steps over the file name, so that it is not read as the image in the next round.
            options.saveAs = arguments[++i];
        } else {
            options.image = argument;
        }
    }
    return options;
}

Picture OpenPicture(const std::filesystem::path& path) {
    try {
        // Without a path there is nothing to read, and the test card is drawn.
        return path.empty() ? DrawTestCard() : LoadPicture(path);
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot read " + ToAnsi(path) + ": " + error.what() + ".");
    }
}

// The window that shows the picture and offers the module's two commands.
class HostWindow {
public:
    HostWindow(const Picture& picture, PlugIn& plugIn) : picture(picture), plugIn(plugIn) {
        WNDCLASSA type{};
        // A change of size moves and rescales the whole picture, so the entire window has to be
        // repainted and not just the part uncovered.
        type.style = CS_HREDRAW | CS_VREDRAW;
        type.lpfnWndProc = Procedure;
        type.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        type.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
        type.lpszClassName = kTitle;
        RegisterClassA(&type);

        HMENU menu = CreateMenu();
        AppendMenuA(menu, MF_STRING, kExport, ("&Export with " + plugIn.MenuName()).c_str());
        AppendMenuA(menu, MF_STRING, kAbout, ("&About " + plugIn.MenuName()).c_str());
        const std::string title = picture.name + " - " + kTitle;
        window.reset(CreateWindowA(kTitle, title.c_str(), WS_OVERLAPPEDWINDOW, 40, 40, 900, 700,
                                   nullptr, menu, nullptr, nullptr));
        // Stored after creation, so messages sent during creation find null and get the default
        // handling, but before the window is shown, so that the first paint already finds the
        // object.
        SetWindowLongPtrA(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ShowWindow(window.get(), SW_SHOW);
    }

    void RunUntilClosed(bool exportAtOnce) {
        // Posted and not called, so the export starts from within the message loop, as it does
        // from the menu.
        if (exportAtOnce) PostMessageA(window.get(), WM_COMMAND, kExport, 0);
        // GetMessageA answers 0 for the quit message and -1 for an error, and either ends the
        // loop.
        for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self && message == WM_PAINT) {
            self->Paint();
        } else if (self && message == WM_COMMAND) {
            self->Obey(LOWORD(wParam));
        } else if (message == WM_CLOSE) {
            // Only ends the loop. The window is not destroyed here but stays with the object that
            // owns it.
            PostQuitMessage(0);
        } else {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        return 0;
    }

    void Obey(int command) {
        if (command == kAbout) plugIn.Call(exportSelectorAbout, nullptr);
        if (command != kExport) return;
        // Made anew for each command, so no state of an earlier export is carried over.
        Export job(picture);
        job.platform.hwnd = window.get();
        const int16_t result = job.Run(plugIn);
        // Cancelling is the user's own choice and is not reported as an error.
        if (result != noErr && result != userCanceledErr) {
            const std::string text = "The export failed with error " + std::to_string(result) + ".";
            MessageBoxA(window.get(), text.c_str(), kTitle, MB_ICONERROR);
        }
    }

    // Centred, and reduced to fit.
    void Paint() const {
        RECT area;
        GetClientRect(window.get(), &area);
        // The 1.0 keeps small pictures from being enlarged. A picture of 1800 by 1000 in an area
        // of 900 by 600 gets the least of 1, 0.5 and 0.6, and is shown at 900 by 500.
        const double scale =
            std::min({1.0, 1.0 * area.right / picture.width, 1.0 * area.bottom / picture.height});
        const int width = static_cast<int>(picture.width * scale);
        const int height = static_cast<int>(picture.height * scale);

        std::vector<RGBQUAD> shown;
        // The counters have 64 bits so that their products with the picture's sides cannot
        // overflow. With 1800 columns shown in 900, column 10 takes its colour from column 20.
        for (int64_t y = 0; y < height; ++y) {
            for (int64_t x = 0; x < width; ++x) {
                const uint8_t* pixel = picture.Pixel(static_cast<int>(x * picture.width / width),
                                                     static_cast<int>(y * picture.height / height));
                // RGBQUAD has blue first, the picture red first. At four bytes a pixel the rows
                // need no padding.
                shown.push_back({pixel[2], pixel[1], pixel[0], 0});
            }
        }
        // The negative height declares the rows to run from the top down, in the order in which
        // they were collected.
        const BITMAPINFO format = {
            {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
        PAINTSTRUCT paint;
        // Half of the space left over goes on either side: a height of 500 in 600 starts at 50.
        // BeginPaint also marks the window as painted; without it, Windows would keep asking for a
        // repaint.
        SetDIBitsToDevice(BeginPaint(window.get(), &paint), (area.right - width) / 2,
                          (area.bottom - height) / 2, width, height, 0, 0, 0, height, shown.data(),
                          &format, DIB_RGB_COLORS);
        EndPaint(window.get(), &paint);
    }

    // Held by reference, so the picture and the module must outlive the window.
    const Picture& picture;
    PlugIn& plugIn;
    UniqueWindow window;
};

// Runs the export on this thread and the user's steps on the other. Drive returns only after both
// have ended, so the result and the message can then be read without locking.
void SaveUnattended(const Picture& picture, PlugIn& plugIn, const std::string& path) {
    constexpr int kPercentItem = 1;
    int16_t result = noErr;
    std::string message;
    Drive([&] { result = Export(picture).Run(plugIn); },
          [&] {
              const Dialog main = WaitForMainDialog();
              // The unit comes before the number, so that 400 is entered as a percentage: four
              // times the source's width.
              main.Select(IDC_WIDTH_UNIT, kPercentItem);
              message = Enter(main, IDC_WIDTH, "400");
              // A message on entering the width skips the save. Drive then cancels the dialogs
              // still open, which lets the export return.
              if (message.empty()) message = Save(main, {path});
          });
    // The module's result decides, and the message only adds to the explanation.
    if (result != noErr) throw std::runtime_error("The save failed. " + message);
}

int Run(const Options& options) {
    try {
        // The window refers to the picture and the module, so they are created first and, in
        // reverse order, destroyed last.
        const Picture picture = OpenPicture(options.image);
        PlugIn plugIn;
        HostWindow window(picture, plugIn);
        if (options.saveAs.empty()) {
            window.RunUntilClosed(options.exportAtOnce);
        } else {
            SaveUnattended(picture, plugIn, ToAnsi(options.saveAs));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        // An unattended save reports to the error stream alone, since a message box would wait for
        // somebody to close it.
        if (options.saveAs.empty()) MessageBoxA(nullptr, error.what(), kTitle, MB_ICONERROR);
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace standin

int wmain(int count, wchar_t** arguments) {
    return standin::Run(standin::ParseOptions({arguments, static_cast<size_t>(count)}));
}
