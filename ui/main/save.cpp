// What the Save button does. After any refusal or failure the dialog stays open for another try.

#include <windows.h>

#include <shellapi.h>

#include <new>
#include <string>

#include "host/api/handles.h"
#include "host/system/folders.h"
#include "platform/application.h"
#include "platform/path.h"
#include "ui/dialogs/compress_dlg.h"
#include "ui/dialogs/custom_file_dlg.h"
#include "ui/main/main_dlg.h"
#include "ui/main/messages.h"
#include "ui/main/output_file.h"
#include "ui/main/scope_exit.h"

namespace {

using Ovscale::ImageFormat;
using Ovscale::ResultCode;
using Ovscale::SizeModel;
using Ovscale::WriterParam;

// Applies to each side, not to the area; kBeyondFormat quotes the number to the user.
constexpr uint32_t kMaxSideOutsideTiff = 30000;

// Bytes to be left over beside the new file: 1 MiB anywhere, and a further 1 GiB on the system
// drive.
constexpr uint64_t kSpaceMargin = 1 << 20;
constexpr uint64_t kSystemDriveMargin = 1 << 30;

// By the dialog's format code, which is also the order of the file types offered.
constexpr ImageFormat kImageFormats[] = {ImageFormat::Jpeg, ImageFormat::Tiff, ImageFormat::Bmp};

// Any other code counts as the first.
int32_t KnownFormat(int32_t format) {
    // Guards the index into kImageFormats. A stored NotLoaded, 255, becomes 0 and so JPEG.
    return format >= 0 && format < std::ssize(kImageFormats) ? format : 0;
}

// Null means that there is nothing to tell: success, or a stop the user asked for. The named codes
// are tested before the sign, so that a general text does not replace their own.
const OvscaleString::Message* MessageForResult(int32_t result) {
    if (result == ResultCode::Ok || result == ResultCode::Cancelled) return nullptr;
    if (result == ResultCode::FileError) return &Messages::kFileError;
    return result < 0 ? &Messages::kNoMemory : &Messages::kSaveError;
}

void EmbedProfile(Ovscale::ImageWriter& writer, const ExportRecord& host) {
    if (!host.canUseICCProfiles || !host.iCCprofileData || host.iCCprofileSize <= 0) return;
    const LockedHandle profile(host.handleProcs, host.iCCprofileData);
    // The bytes are used only while this lock exists. If locking yields no bytes, the file is
    // written without a profile.
    if (profile.Bytes()) {
        writer.SetParam(WriterParam::IccProfile, profile.Bytes(), host.iCCprofileSize);
    }
}

}  // namespace

void COvScaleMainDlg::OnSave() {
    RunUnlessBusy(saveBusy, [this] { Save(); });
}

// The checks run from cheap to costly, and each one ends the save by returning false. Whether the
// file exists is noted right after the file dialog, because the options dialog can stay open for
// long and CheckDestination compares the two moments.
void COvScaleMainDlg::Save() {
    if (!CheckTargetSize() || !AskForFile()) return;
    const bool existedBefore = FileExists(outputPath.GetString());
    if (!CheckFormatLimit() || !AskForCompression() || !CheckDestination(existedBefore)) return;

    const SaveOutcome outcome = WriteOutputFile();
    if (outcome.saved) {
        // Comes before OnOK, which ends the dialog whose window handle OpenInHost passes on.
        if (openAfterSave) OpenInHost();
        OnOK();
        return;
    }
    if (outcome.message) ShowMessage(MB_ICONERROR, *outcome.message);
}

// Hands the condition back, so that checks can be joined with && and only the first that fails
// shows its message.
bool COvScaleMainDlg::Require(bool condition, UINT type, const OvscaleString::Message& otherwise) {
    if (!condition) ShowMessage(type, otherwise);
    return condition;
}

// Runs before a format is chosen, so it refuses only what is beyond every one of them;
// CheckFormatLimit applies the narrower limit later.
bool COvScaleMainDlg::CheckTargetSize() {
    const auto [width, height] = TargetSize();
    return Require(width >= SizeModel::minWidth && width <= SizeModel::maxWidth &&
                       height >= SizeModel::minHeight && height <= SizeModel::maxHeight &&
                       TargetArea() <= CCompressDlg::kMaxLzwArea,
                   MB_ICONWARNING, Messages::kBeyondAllFormats);
}

// The file type decides the format, never the name's extension.
bool COvScaleMainDlg::AskForFile() {
    const CString documentName(std::string(globals->exportRecord->filename.View()));
    CCustomFileDlg dialog(BaseNameOf(documentName));
    dialog.SetOwner(Handle());
    dialog.table = stringTable.get();
    dialog.openAfterSave = openAfterSave != 0;
    dialog.initialFolder = savePath;
    // Filter indexes start at 1 and format codes at 0: TIFF, code 1, is filter 2. The way back
    // subtracts 1 again.
    dialog.filterIndex = KnownFormat(format) + 1;
    if (dialog.DoModal() != IDOK) return false;

    // Choices are taken over only after OK, so a cancelled file dialog changes no setting.
    openAfterSave = dialog.openAfterSave;
    format = KnownFormat(dialog.filterIndex - 1);
    outputPath = dialog.GetPathName();
    if (!Require(!outputPath.IsEmpty(), MB_ICONERROR, Messages::kSaveError)) return false;
    savePath = FolderOf(outputPath);
    return true;
}

bool COvScaleMainDlg::CheckFormatLimit() {
    const auto [width, height] = TargetSize();
    // Looks at the longer side: 30000 pixels still pass, 30001 do not, and TIFF is exempt.
    return Require(format == Tiff || std::max(width, height) <= kMaxSideOutsideTiff, MB_ICONWARNING,
                   Messages::kBeyondFormat);
}

bool COvScaleMainDlg::AskForCompression() {
    CCompressDlg dialog(CompressionKind{format}, stringTable.get(), this);
    dialog.targetWidth = static_cast<int>(TargetSize().width);
    dialog.targetHeight = static_cast<int>(TargetSize().height);
    // BMP has no options, so its dialog is never opened and the value it starts with is kept.
    if (format != Bmp && dialog.DoModal() != IDOK) return false;
    compression = dialog.value;

    // The size of an LZW file is not known beforehand, so from this area on the user decides.
    const bool mayPass4GB =
        format == Tiff && compression != 0 && TargetArea() >= CCompressDlg::kMaxUncompressedArea;
    return !mayPass4GB || Confirm(Messages::kMayPass4GB, MB_DEFBUTTON1);
}

// The user has not agreed to replace a file that appeared while the options were open.
bool COvScaleMainDlg::CheckDestination(bool existedBefore) {
    return Require(HasWriteAccess(savePath.GetString()), MB_ICONERROR, Messages::kNoAccess) &&
           Require(format == Bmp || existedBefore || !FileExists(outputPath.GetString()),
                   MB_ICONERROR, Messages::kFileAppeared);
}

COvScaleMainDlg::SaveOutcome COvScaleMainDlg::WriteOutputFile() {
    OutputFile file(outputPath);
    // Declared after file and so run before its destructor: the writer lets go of the path before
    // an unfinished file there is deleted.
    const ScopeExit releaseFile([this] { writer.reset(); });

    CreateWriter(file.Path());
    if (!writer) return {false, &Messages::kNoWriter};
    if (!HasRoomForFile()) return {false, &Messages::kNoSpace};
    // Tested before the scaling, which may take long and would be wasted on a target that cannot
    // be replaced.
    if (!file.CanReplaceTarget()) return {false, &Messages::kFileError};
    // Create makes the empty file first, so the writer opens one that is known to be ours.
    if (!file.Create() || writer->Open() != ResultCode::Ok) return {false, &Messages::kSaveError};

    const int32_t result = EnlargeInto(file);
    return {result == ResultCode::Ok, MessageForResult(result)};
}

// The path is the one OutputFile picked, which differs from outputPath when a file is to be
// replaced. format indexes kImageFormats directly and relies on AskForFile having brought it into
// range.
void COvScaleMainDlg::CreateWriter(const CString& path) {
    const auto [width, height] = TargetSize();
    writer = Ovscale::CreateImageWriter(width, height, path.GetString(), kImageFormats[format]);
    if (!writer) return;

    // compression has a meaning for each format: the quality itself for JPEG, a mere yes or no to
    // LZW for TIFF.
    if (format == Jpeg) {
        writer->SetParam(WriterParam::Quality, &compression, sizeof compression);
    } else if (format == Tiff) {
        const auto method =
            compression != 0 ? Ovscale::TiffCompression::Lzw : Ovscale::TiffCompression::None;
        writer->SetParam(WriterParam::Compression, &method, sizeof method);
    }
    for (const WriterParam axis : {WriterParam::ResolutionX, WriterParam::ResolutionY}) {
        writer->SetParam(axis, &sizeModel->resolution, sizeof sizeModel->resolution);
    }
    EmbedProfile(*writer, *globals->exportRecord);
}

bool COvScaleMainDlg::HasRoomForFile() const {
    const uint64_t margin =
        kSpaceMargin + (IsOnSystemDrive(savePath.GetString()) ? kSystemDriveMargin : 0);
    // An older file gives no credit, since it stays on the disk until Commit. An estimate of 50
    // MiB on the system drive needs 50 + 1 + 1024 = 1075 MiB free.
    return writer->EstimateFileSize() + margin <= GetFreeDiskSpace(savePath.GetString());
}

// Answers Ok only when the complete file is in its place, and leaves the dialog hidden only then:
// hidden and still modal, it would lock the host.
int32_t COvScaleMainDlg::EnlargeInto(OutputFile& file) {
    bool saved = false;
    ShowProgressDialog();
    // Runs on every way out, exceptions included, and reads saved by reference, so it sees the
    // final value.
    const ScopeExit comeBack([&] {
        CloseProgressDialog();
        if (!saved) ShowWindow(SW_SHOW);
    });
    ShowWindow(SW_HIDE);

    const int32_t result = RunScaler();
    // The writer is closed even after a stop or an error, and before Commit, which needs a
    // complete file that nobody is writing to.
    const bool closed = writer->Close() == ResultCode::Ok;
    if (result != ResultCode::Ok) return result;
    // A failed close skips Commit, so the older file stays and the new one is discarded by the
    // destructor of OutputFile.
    saved = closed && file.Commit();
    return saved ? ResultCode::Ok : ResultCode::FileError;
}

// Quoted, the path is one argument whatever blanks it holds; no path holds a quotation mark.
void COvScaleMainDlg::OpenInHost() const try {
    // The program this code runs in is started again with the saved file as its argument.
    const CString host = ModulePath(nullptr);
    if (host.IsEmpty()) return;
    ShellExecuteA(Handle(), "open", host.GetString(), ("\"" + outputPath + "\"").GetString(),
                  nullptr, SW_SHOW);
} catch (const std::bad_alloc&) {
    // The file is saved all the same.
}
