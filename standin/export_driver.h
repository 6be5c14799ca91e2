#pragma once

#include <string>

#include "standin/dialog_driver.h"

// The steps of an export as a user takes them, for the `user` of Drive.
namespace standin {

enum class FileKind { Jpeg, Tiff, TiffLzw, Bmp };

struct SaveChoice {
    std::string path;
    FileKind kind = FileKind::Jpeg;
    bool openAfterSave = false;
};

Dialog WaitForMainDialog();
Dialog WaitForFileDialog();
int FileNameId(const Dialog& fileDialog);  // differs between the system's layouts

// Dismisses the message that an action in the main dialog has raised and answers its text, or
// answers an empty text when there is none.
std::string Warning();

// Puts a text into a field and leaves the field, which commits it. Answers as Warning does.
std::string Enter(const Dialog& main, int fieldId, const std::string& text);

// Answers the save-file dialog, agreeing to replace a file that exists.
void ChooseFile(const SaveChoice& choice);

// Answers the options dialog, which every kind but BMP has.
void ChooseOptions(FileKind kind);

// Clicks Save and answers the dialogs up to the start of the work, or up to a message.
void StartSave(const Dialog& main, const SaveChoice& choice);

// Waits, however long the work takes, for the main dialog to close or for a message. Dismisses the
// message and answers its text; empty after a successful save.
std::string AwaitOutcome(const Dialog& main);

inline std::string Save(const Dialog& main, const SaveChoice& choice) {
    StartSave(main, choice);
    return AwaitOutcome(main);
}

}  // namespace standin
