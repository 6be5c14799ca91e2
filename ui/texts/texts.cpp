// Every text of the plug-in's windows, and the lookups over them.

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include "ui/texts/string_table.h"

namespace OvscaleString {
namespace {

struct Text {
    std::string_view key;
    const char* english;
    const char* japanese;
};

constexpr Text kErrorTexts[] = {
    {"Error_EnlargedSizeOutside_Main", "The scaled image size is out of valid range.",
     "適用後のサイズが有効範囲外です。"},
    {"Error_EnlargedSizeOutside_Sub", "The set value is changed within the valid range.",
     "有効範囲内に値を変更します。"},
    {"Error_EnlargedSizeOutside_SaveButton_Sub",
     "Set the area so that the scaled image size will be 120000 pixels x 120000 pixels or smaller.",
     "面積が120000 pixel x 120000 pixel以下になるように、適用後のサイズを小さくしてください。"},
    {"Error_EnlargedSizeOutside_InSave_Main",
     "The scaled image size is out of valid range in this format.",
     "このフォーマットの場合、適用後のサイズが有効範囲外です。"},
    {"Error_EnlargedSizeOutside_InSave_Sub",
     "Change format to TIFF or set the scaled image size smaller than below.\n Width/Height : "
     "Maximum of 30000 pixels",
     "TIFFフォーマットに変えるか、適用後のサイズを以下より小さくしてください。\n幅/高さ: 最大 "
     "30000 pixel"},
    {"Error_EnlargedSizeOutside_InTiffOption_Main",
     "The size is over the maximum settable area in this compression format.",
     "この画像圧縮形式の場合、最大設定可能面積を超えています。"},
    {"Error_EnlargedSizeOutside_InTiffOption_Sub",
     "Change compression format to LZW, or set the area so that the scaled image size will be "
     "37000 pixels x 37000 pixels or smaller.",
     "画像圧縮形式をLZWに変えるか、面積が37000 pixel x 37000 "
     "pixel以下になるように、適用後のサイズを小さくしてください。"},
    {"Error_ResolutionOutside_Main", "Resolution is out of the valid range.",
     "解像度が有効範囲外です。"},
    {"Error_PaperSizeOutside_Main", "The page size is out of the valid range.",
     "用紙サイズが有効範囲外です。"},
    {"Error_PaperSizeOutside_PaperSize_Sub", "\"A4 Landscape\" will be applied.",
     "「A4 横」の用紙を選択します。"},
    {"Error_PaperSizeOutside_PaperList_Sub", "Cancel the page size selection.",
     "用紙の選択を戻します。"},
    {"Error_CannotFixFinenessRatio_Main", "Image proportions cannot be maintained.",
     "画像の縦横比を保つことができません。"},
    {"Error_CannotFixFinenessRatio_Sub", "[Constrain Image Proportions] is canceled.",
     "[画像の縦横比を固定]を解除します。"},
    {"Error_SaveDir_Main", "Failed saving the file.", "ファイルの保存に失敗しました。"},
    {"Error_SaveDir_Sub_NotExist", "Can't find the destination.",
     "保存先のフォルダが存在しません。"},
    {"Error_SaveDir_Sub_NotAccess", "You do not have the access rights to the destination folder.",
     "保存先のフォルダにアクセス権がありません。"},
    {"Error_SaveDir_Sub_SameFile", "Same filename already exists in the destination.",
     "保存先に同名のファイルが存在します。"},
    {"Error_SaveDir_Sub_NoSpace", "Not enough free space in the destination.",
     "保存先に空き容量が足りません。"},
    {"Error_SaveDir_Sub_FileAccess", "Failed accessing the file in the destination.",
     "保存先のファイルへのアクセスに失敗しました。"},
    {"Error_SaveDir_Sub_LibJpegTiff", "Error occurred while saving.",
     "保存中にエラーが発生しました。"},
    {"Error_SaveExpandLibError_Main", "Failed scaling the image.", "画像の拡大に失敗しました。"},
    {"Error_SaveExpandLibError_Sub", "Memory may not be enough.",
     "メモリが不足している可能性があります。"},
    {"Error_SaveAskDiscontinue_Main", "Do you really want to stop?",
     "本当に中止してもよろしいですか？"},
    {"Error_SaveAskDiscontinue_Sub", "You can't undo this operation.",
     "この操作は取り消せません。"},
    {"Error_FileSizeMayOver4GB_Main",
     "The file size may exceed 4GB. Files over 4GB may not be opened with Photoshop.",
     "保存するファイルサイズが4GBを超える可能性があります。4GBを超えるファイルは、Photoshopで開けな"
     "い場合があります。"},
    {"Error_FileSizeMayOver4GB_Sub", "Continue?", "処理を続行しますか？"},
    {"Error_InvalidOS_Main", "This OS is not supported.", "プラグインを終了します。"},
    {"Error_InvalidOS_Sub", "Exit plug-in.", "このOSには対応していません。"},
};

constexpr Text kUnitTexts[] = {
    {"Unit_Pixel", "pixels", "pixel"},
    {"Unit_Inch", "inches", "inch"},
    {"Unit_cm", "centimeters", "cm"},
    {"Unit_mm", "millimeters", "mm"},
    {"Unit_Point", "points", "point"},
    {"Unit_Pica", "picas", "pica"},
    {"Unit_Percent", "percent", "%"},
    {"Unit_Pixel_Per_Inch", "pixel/inch", "pixel/inch"},
    {"Unit_Pixel_Per_cm", "pixel/centimeter", "pixel/cm"},
    {"Unit_Hour", "hrs.", "時間"},
    {"Unit_Minute", "min.", "分"},
    {"Unit_Second", "sec.", "秒"},
    {"Unit_Giga", "G", "G"},
    {"Unit_Mega", "M", "M"},
    {"Unit_Kiro", "K", "K"},
    {"Unit_Byte", "bytes", "bytes"},
};

constexpr Text kMainTexts[] = {
    {"Main_Title", "", ""},
    {"Main_OriginalSize_Colon", "Original image size:", "元画像のサイズ:"},
    {"MainWidth_Colon", "Width:", "幅:"},
    {"Main_Height_Colon", "Height:", "高さ:"},
    {"Main_Resolution_Colon", "Resolution:", "解像度:"},
    {"Main_NewSize_Colon", "Scaled image size:", "適用後のサイズ:"},
    {"Main_NewSize_Tail", "(Uncompressed)", "(圧縮前)"},
    {"Main_CustomSize", "Image size", "カスタム画像サイズ"},
    {"Main_PaperSize", "Page size", "定型用紙サイズ"},
    {"Main_PaperSizeMessage", "Image size wil be scaled to fit the page size above.",
     "上記の用紙サイズに収まるサイズに画像が拡大・縮小されます。"},
    {"Main_FixFinenessRatio", "Constrain Image Proportions", "画像の縦横比を固定"},
    {"Main_Patameter", "Effects", "効果"},
    {"Main_NoiseRemove_Colon", "Noise Reduction:", "ノイズ除去:"},
    {"Main_EdgeReinforcement_Colon", "Accented Edges:", "エッジの強調:"},
    {"Main_Save", "Save", "保存"},
    {"Main_Help", "Help", "ヘルプ"},
    {"Main_Week", "Very low", "弱く"},
    {"Main_WeekBit", "Low", "やや弱く"},
    {"Main_Standard", "Normal", "標準"},
    {"Main_Strong", "Very high", "強く"},
    {"Main_StrongBit", "High", "やや強く"},
};

constexpr Text kPaperSizeTexts[] = {
    {"Main_PaperSize_Letter_V", "Letter Portrait (215.9 mm x 279.4 mm)",
     "レター 縦 (215.9 mm x 279.4 mm)"},
    {"Main_PaperSize_Letter_H", "Letter Landscape (279.4 mm x 215.9 mm)",
     "レター 横 (279.4 mm x 215.9 mm)"},
    {"Main_PaperSize_Legal_V", "Legal Portrait (215.9 mm x 355.6 mm)",
     "リーガル 縦 (215.9 mm x 355.6 mm)"},
    {"Main_PaperSize_Legal_H", "Legal Landscape (355.6 mm x 215.9 mm)",
     "リーガル 横 (355.6 mm x 215.9 mm)"},
    {"Main_PaperSize_A0_V", "A0 Portrait (841 mm x 1189 mm)", "A0 縦 (841 mm x 1189 mm)"},
    {"Main_PaperSize_A0_H", "A0 Landscape (1189 mm x 841 mm)", "A0 横 (1189 mm x 841 mm)"},
    {"Main_PaperSize_A1_V", "A1 Portrait (594 mm x 841 mm)", "A1 縦 (594 mm x 841 mm)"},
    {"Main_PaperSize_A1_H", "A1 Landscape (841 mm x 594 mm)", "A1 横 (841 mm x 594 mm)"},
    {"Main_PaperSize_A2_V", "A2 Portrait (420 mm x 594 mm)", "A2 縦 (420 mm x 594 mm)"},
    {"Main_PaperSize_A2_H", "A2 Landscape (594 mm x 420 mm)", "A2 横 (594 mm x 420 mm)"},
    {"Main_PaperSize_A3_V", "A3 Portrait (297 mm x 420 mm)", "A3 縦 (297 mm x 420 mm)"},
    {"Main_PaperSize_A3_H", "A3 Landscape (420 mm x 297 mm)", "A3 横 (420 mm x 297 mm)"},
    {"Main_PaperSize_A4_V", "A4 Portrait (210 mm x 297 mm)", "A4 縦 (210 mm x 297 mm)"},
    {"Main_PaperSize_A4_H", "A4 Landscape (297 mm x 210 mm)", "A4 横 (297 mm x 210 mm)"},
    {"Main_PaperSize_A5_V", "A5 Portrait (148 mm x 210 mm)", "A5 縦 (148 mm x 210 mm)"},
    {"Main_PaperSize_A5_H", "A5 Landscape (210 mm x 148 mm)", "A5 横 (210 mm x 148 mm)"},
    {"Main_PaperSize_B4Iso_V", "B4(ISO) Portrait (250 mm x 353 mm)",
     "B4(ISO) 縦 (250 mm x 353 mm)"},
    {"Main_PaperSize_B4Iso_H", "B4(ISO) Landscape (353 mm x 250 mm)",
     "B4(ISO) 横 (353 mm x 250 mm)"},
    {"Main_PaperSize_B4Jis_V", "B4(JIS) Portrait (257 mm x 364 mm)",
     "B4(JIS) 縦 (257 mm x 364 mm)"},
    {"Main_PaperSize_B4Jis_H", "B4(JIS) Landscape (364 mm x 257 mm)",
     "B4(JIS) 横 (364 mm x 257 mm)"},
    {"Main_PaperSize_B5Iso_V", "B5(ISO) Portrait (176 mm x 250 mm)",
     "B5(ISO) 縦 (176 mm x 250 mm)"},
    {"Main_PaperSize_B5Iso_H", "B5(ISO) Landscape (250 mm x 176 mm)",
     "B5(ISO) 横 (250 mm x 176 mm)"},
    {"Main_PaperSize_B5Jis_V", "B5(JIS) Portrait (182 mm x 257 mm)",
     "B5(JIS) 縦 (182 mm x 257 mm)"},
    {"Main_PaperSize_B5Jis_H", "B5(JIS) Landscape (257 mm x 182 mm)",
     "B5(JIS) 横 (257 mm x 182 mm)"},
    {"Main_PaperSize_Postcard_V", "Hagaki Portrait (100 mm x 148 mm)",
     "はがき 縦 (100.0 mm x 148.0 mm)"},
    {"Main_PaperSize_Postcard_H", "Hagaki Landscape (148 mm x 100 mm)",
     "はがき 横 (148.0 mm x 100.0 mm)"},
};

constexpr Text kSaveTexts[] = {
    {"Save_OpenPhotoshop", "Open with Photoshop after saving", "保存後にPhotoshopで開く"},
};

constexpr Text kCompressionTexts[] = {
    {"Jpeg_Title", "JPEG Options", "JPEG オプション"},
    {"Jpeg_Quality_Colon", "Image Quality:", "画質:"},
    {"Jpeg_Lowest", "Lowest (most compression)", "最低(高圧縮率)"},
    {"Jpeg_Low", "Low", "低"},
    {"Jpeg_Middle", "Medium", "中"},
    {"Jpeg_High", "High", "高"},
    {"Jpeg_Highest", "Maximum (least compression)", "最高(低圧縮率)"},
    {"Jpeg_FileSizeSmall", "small file", "ファイルサイズ小"},
    {"Jpeg_FileSizeLarge", "large file", "ファイルサイズ大"},
    {"Tiff_Title", "TIFF Options", "TIFF オプション"},
    {"Tiff_None", "None", "なし"},
    {"Tiff_Lzw", "LZW", "LZW"},
    {"Save_Compression_Colon", "Image compression:", "画像圧縮:"},
};

constexpr Text kProgressTexts[] = {
    {"Progress_DuringWrite", "Saving...", "書き出し中..."},
    {"Progress_RemainTime_Colon", "Time remaining:", "残り時間:"},
    {"Progress_about", "approx.", "約"},
    {"Progress_DuringCancel", "Canceling...", "キャンセル中..."},
};

constexpr Text kTipTexts[] = {
    {"Tip_SelectPaper", "Selected page size is applied.", "選択した用紙サイズが設定されます。"},
    {"Tip_SelectNoiseRemove", "Set noise reduction level.",
     "ノイズが除去されるレベルを設定します。"},
    {"Tip_SelectEdgeReinforcement", "Set level of accenting edges.",
     "エッジが強調されるレベルを設定します。"},
};

constexpr Text kGeneralTexts[] = {
    {"General_OK", "OK", "OK"},
    {"General_Cancel", "Cancel", "キャンセル"},
};

constexpr std::string_view kCopyrightKey = "About_Copyright";
constexpr wchar_t kCopyright[] = L"Ampliven, Copyright (C) 2026 Orveld. All rights reserved.";

CString Find(std::span<const Text> family, int languageId, std::string_view key) {
    for (const Text& text : family) {
        if (text.key == key) return languageId == kJapanese ? text.japanese : text.english;
    }
    return {};
}

}  // namespace

template <int languageId>
CString CLanguageTable<languageId>::GetErrorText(const char* key) const {
    return Find(kErrorTexts, languageId, key);
}

template <int languageId>
CString CLanguageTable<languageId>::GetUnitText(const char* key) const {
    return Find(kUnitTexts, languageId, key);
}

template <int languageId>
CString CLanguageTable<languageId>::GetMainText(const char* key) const {
    return Find(kMainTexts, languageId, key);
}

template <int languageId>
CString CLanguageTable<languageId>::GetPaperSizeText(const char* key) const {
    return Find(kPaperSizeTexts, languageId, key);
}

template <int languageId>
CString CLanguageTable<languageId>::GetSaveText(const char* key) const {
    return Find(kSaveTexts, languageId, key);
}

template <int languageId>
CString CLanguageTable<languageId>::GetCompressionText(const char* key) const {
    return Find(kCompressionTexts, languageId, key);
}

template <int languageId>
CString CLanguageTable<languageId>::GetProgressText(const char* key) const {
    return Find(kProgressTexts, languageId, key);
}

template <int languageId>
CString CLanguageTable<languageId>::GetTipText(const char* key) const {
    return Find(kTipTexts, languageId, key);
}

template <int languageId>
CString CLanguageTable<languageId>::GetGeneralText(const char* key) const {
    return Find(kGeneralTexts, languageId, key);
}

template <int languageId>
void CLanguageTable<languageId>::GetAboutTextW(const char* key, wchar_t* buffer, int* count) const {
    if (key != kCopyrightKey) return;

    constexpr int kNeeded = std::ssize(kCopyright);
    if (!buffer) {
        *count = kNeeded;
    } else if (*count >= kNeeded) {
        std::copy_n(kCopyright, kNeeded, buffer);
    } else if (*count > 0) {
        buffer[0] = L'\0';
    }
}

template class CLanguageTable<kEnglish>;
template class CLanguageTable<kJapanese>;

}  // namespace OvscaleString
