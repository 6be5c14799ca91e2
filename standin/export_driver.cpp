/*
 * Takes the export through its dialogs in order: main dialog, file dialog, options, then the wait
 * for the outcome. A dialog is recognised by a control that it contains, and where a message box
 * may come up instead, both are watched for and the message ends that path.
 */
#include "standin/export_driver.h"

#include <dlgs.h>

#include "resources/resource_ids.h"

namespace standin {
namespace {

constexpr int kFileTypeList = cmb1;

int FileTypeIndex(FileKind kind) {
    // Both TIFF kinds share entry 1. The options dialog tells them apart later.
    return kind == FileKind::Jpeg ? 0 : kind == FileKind::Bmp ? 2 : 1;
}

// Waits for the dialog with this control. False when a message box comes instead.
bool ComesUp(int controlId) {
    bool found = false;
    WaitUntil("a message or a dialog with control " + std::to_string(controlId), [&] {
        found = Dialog::Find(controlId) != nullptr;
        return found || Dialog::Find(kMessageTextId);
    });
    return found;
}

}  // namespace

Dialog WaitForMainDialog() {
    return Dialog::WaitFor(IDC_PAPER_LIST);
}

Dialog WaitForFileDialog() {
    return Dialog::WaitFor(IDC_OPEN_AFTER_SAVE);
}

int FileNameId(const Dialog& fileDialog) {
    return GetDlgItem(fileDialog.Window(), cmb13) ? cmb13 : edt1;
}

std::string Warning() {
    // An open message box disables the main dialog, so finding that dialog usable means that there
    // is no message.
    if (ComesUp(IDC_PAPER_LIST)) return {};
    std::string text = AnswerMessageBox();
    WaitForMainDialog();
    return text;
}

std::string Enter(const Dialog& main, int fieldId, const std::string& text) {
    main.Focus(fieldId);
    main.SetText(fieldId, text);
    // Moves the focus to the button without clicking it, so the field loses the focus and nothing
    // else happens.
    main.Focus(IDOK);
    return Warning();
}

void ChooseFile(const SaveChoice& choice) {
    // Asked before the dialog is answered, because the save itself may create the file.
    const bool replacing = GetFileAttributesA(choice.path.c_str()) != INVALID_FILE_ATTRIBUTES;
    const Dialog dialog = WaitForFileDialog();
    dialog.Select(kFileTypeList, FileTypeIndex(choice.kind));
    dialog.SetText(FileNameId(dialog), choice.path);
    // A click toggles the box, so it is clicked only if its state differs from the choice.
    if (dialog.IsChecked(IDC_OPEN_AFTER_SAVE) != choice.openAfterSave) {
        dialog.Click(IDC_OPEN_AFTER_SAVE);
    }
    dialog.Click(IDOK);
    if (replacing) AnswerMessageBox(IDYES);
}

void ChooseOptions(FileKind kind) {
    const Dialog dialog = Dialog::WaitFor(IDC_TIFF_LZW);
    if (kind != FileKind::Jpeg) dialog.Click(kind == FileKind::Tiff ? IDC_TIFF_NONE : IDC_TIFF_LZW);
    dialog.Click(IDOK);
}

void StartSave(const Dialog& main, const SaveChoice& choice) {
    main.Click(IDOK);
    if (!ComesUp(IDC_OPEN_AFTER_SAVE)) return;
    ChooseFile(choice);
    // BMP is tested first, since waiting for an options dialog that never comes would end in a
    // timeout.
    if (choice.kind != FileKind::Bmp && ComesUp(IDC_TIFF_LZW)) ChooseOptions(choice.kind);
}

std::string AwaitOutcome(const Dialog& main) {
    // Has no time limit of its own. The window's disappearance is the sign of success and gives
    // the empty text.
    for (; IsWindow(main.Window()); Sleep(10)) {
        if (Dialog::Find(kMessageTextId)) return Warning();
    }
    return {};
}

}  // namespace standin
