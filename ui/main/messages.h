/*
 * Defines the two-line texts as constants, each with a main and a sub line given as a table key
 * followed by fallback text. Entries that share wording take it from an earlier entry, so
 * kWidthAdjusted has to stand before the ones built on it, and a change to it reaches them too.
 * SaveFailure builds those that open with the failed-save line. The dialog's code hands them to
 * ShowMessage, Confirm and Require, and save.cpp also keeps pointers to them, which stay valid
 * because the constants live as long as the program.
 */
#pragma once

#include "ui/texts/string_table.h"

// The main dialog's message boxes: each line's key, and its text for a language without a table.
namespace Messages {

using OvscaleString::Message;

// Sizes and papers.

constexpr Message kWidthAdjusted = {
    "Error_EnlargedSizeOutside_Main", "The set image size is over the limit.",
    "Error_EnlargedSizeOutside_Sub",
    "Set the size so that the image file size will be 4GB or smaller."};

// Uses the same two keys as kWidthAdjusted, so the difference between the two shows only in the
// fallback of the main line.
constexpr Message kHeightAdjusted = {kWidthAdjusted.mainKey,
                                     "The set image size is over the settable size.",
                                     kWidthAdjusted.subKey, kWidthAdjusted.subFallback};

constexpr Message kResolutionAdjusted = {"Error_ResolutionOutside_Main", "", kWidthAdjusted.subKey,
                                         ""};

// For a pick from the list that is undone: OnSelchangePaperList puts the previous paper back after
// it. kPaperReplaced opens with the same line but announces a switch to A4.
constexpr Message kPaperRefused = {
    "Error_PaperSizeOutside_Main", "The page size is over the maximum settable size.",
    "Error_PaperSizeOutside_PaperList_Sub", "Cancel the page size selection."};

constexpr Message kPaperReplaced = {kPaperRefused.mainKey, kPaperRefused.mainFallback,
                                    "Error_PaperSizeOutside_PaperSize_Sub",
                                    "\"A4 Landscape\" will be applied."};

constexpr Message kProportionsDropped = {
    "Error_CannotFixFinenessRatio_Main", "Image proportions cannot be maintained.",
    "Error_CannotFixFinenessRatio_Sub", "[Constrain Image Proportions] is canceled."};

// Before a save.

constexpr Message kBeyondAllFormats = {kWidthAdjusted.mainKey, kWidthAdjusted.mainFallback,
                                       "Error_EnlargedSizeOutside_SaveButton_Sub",
                                       kWidthAdjusted.subFallback};

// The 30000 in the text has to agree with kMaxSideOutsideTiff in save.cpp, which does the actual
// check.
constexpr Message kBeyondFormat = {
    "Error_EnlargedSizeOutside_InSave_Main", kWidthAdjusted.mainFallback,
    "Error_EnlargedSizeOutside_InSave_Sub",
    "Change format to TIFF or set the scaled image size smaller than below.\n"
    " Width/Height : Maximum of 30000 pixels"};

constexpr Message kMayPass4GB = {
    "Error_FileSizeMayOver4GB_Main",
    "The file size may exceed 4GB. Files over 4GB may not be opened with Photoshop.",
    "Error_FileSizeMayOver4GB_Sub", "Continue?"};

constexpr Message SaveFailure(const char* subKey, const char* subFallback) {
    return {"Error_SaveDir_Main", "Failed saving the file.", subKey, subFallback};
}

constexpr Message kNoAccess = SaveFailure(
    "Error_SaveDir_Sub_NotAccess", "You do not have the access rights to the destination folder.");

constexpr Message kFileAppeared =
    SaveFailure("Error_SaveDir_Sub_SameFile", "Same filename already exists in the destination.");

constexpr Message kNoWriter =
    SaveFailure("Error_SaveDir_Sub_FileAccess", "Failed accessing the file in the destination.");

constexpr Message kNoSpace =
    SaveFailure("Error_SaveDir_Sub_NoSpace", "Not enough free space in the destination.");

// During a save and after it.

constexpr Message kAskStop = {"Error_SaveAskDiscontinue_Main", "", "Error_SaveAskDiscontinue_Sub",
                              ""};

// Stands for positive result codes, and also for an empty path or a file that could not be created
// or opened.
constexpr Message kSaveError =
    SaveFailure("Error_SaveDir_Sub_LibJpegTiff", "Error occurred while saving.");

constexpr Message kNoMemory = {"Error_SaveExpandLibError_Main", "Failed scaling the image.",
                               "Error_SaveExpandLibError_Sub", "Memory may not be enough."};

// Mixed from two entries: the keys speak of failed access, while the main fallback speaks of
// failed scaling.
constexpr Message kFileError = {kNoWriter.mainKey, kNoMemory.mainFallback, kNoWriter.subKey,
                                kNoWriter.subFallback};

}  // namespace Messages
