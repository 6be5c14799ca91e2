#include "ui/texts/string_table.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace OvscaleString {
namespace {

// No character gives more wide units than it has bytes, so the byte length is room enough. Invalid
// bytes make the conversion return 0, and the empty result then fails against the expected text.
std::wstring FromShiftJis(const CString& text) {
    constexpr UINT kShiftJis = 932;
    std::wstring wide(text.GetLength(), L'\0');
    wide.resize(MultiByteToWideChar(kShiftJis, MB_ERR_INVALID_CHARS, text.GetString(),
                                    text.GetLength(), wide.data(), text.GetLength()));
    return wide;
}

// Holds the lookup as a member pointer, so that a key can also be put to the lookups of all the
// other samples.
struct Sample {
    Lookup lookup;
    const char* key;
    const char* english;
    const wchar_t* japanese;
};

// One for each lookup. Where a key's prefix suggests another family, that key is the sample.
constexpr Sample kSamples[] = {
    // The second byte of 能 is a backslash.
    {&CStringTable::GetErrorText, "Error_SaveExpandLibError_Sub", "Memory may not be enough.",
     L"メモリが不足している可能性があります。"},
    {&CStringTable::GetUnitText, "Unit_Percent", "percent", L"%"},
    {&CStringTable::GetMainText, "Main_PaperSize", "Page size", L"定型用紙サイズ"},
    {&CStringTable::GetPaperSizeText, "Main_PaperSize_Postcard_H",
     "Hagaki Landscape (148 mm x 100 mm)", L"はがき 横 (148.0 mm x 100.0 mm)"},
    {&CStringTable::GetSaveText, "Save_OpenPhotoshop", "Open with Photoshop after saving",
     L"保存後にPhotoshopで開く"},
    {&CStringTable::GetCompressionText, "Save_Compression_Colon",
     "Image compression:", L"画像圧縮:"},
    {&CStringTable::GetProgressText, "Progress_about", "approx.", L"約"},
    {&CStringTable::GetTipText, "Tip_SelectPaper", "Selected page size is applied.",
     L"選択した用紙サイズが設定されます。"},
    {&CStringTable::GetGeneralText, "General_Cancel", "Cancel", L"キャンセル"},
};

TEST(StringTable, EachLookupAnswersOnlyItsOwnFamilyInItsLanguage) {
    const auto english = CreateStringTable(kEnglish);
    const auto japanese = CreateStringTable(kJapanese);
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.key);
        // Every key goes to all nine lookups in both languages. Only its own may answer; the other
        // eight must return an empty string.
        for (const Sample& asked : kSamples) {
            const bool own = &asked == &sample;
            EXPECT_STREQ((*english.*asked.lookup)(sample.key).GetString(),
                         own ? sample.english : "");
            EXPECT_EQ(FromShiftJis((*japanese.*asked.lookup)(sample.key)),
                      own ? sample.japanese : L"");
        }
    }
}

TEST(StringTable, KeysMatchExactly) {
    const CEnglishTable table;
    EXPECT_STREQ(table.GetErrorText("Error_SaveDir_Main").GetString(), "Failed saving the file.");
    // Wrong case, a trailing space, a bare prefix and an empty key must all miss.
    for (const char* key : {"error_savedir_main", "Error_SaveDir_Main ", "Error_SaveDir_", ""}) {
        EXPECT_TRUE(table.GetErrorText(key).IsEmpty()) << key;
    }
}

TEST(StringTable, OtherLanguagesHaveNoTable) {
    for (const int languageId : {0, 7, 1041}) {
        // An unknown language yields null and not some default table, so callers have to test for
        // it.
        EXPECT_EQ(CreateStringTable(languageId), nullptr) << languageId;
    }
}

TEST(StringTable, FallbacksServeOnlyWithoutATable) {
    const CEnglishTable table;
    // A table that lacks the key gives an empty text, and the fallback stays unused. Only a null
    // table brings it in.
    EXPECT_TRUE(TextOr(&table, &CStringTable::GetMainText, "Main_Title", "title").IsEmpty());
    EXPECT_EQ(TextOr(nullptr, &CStringTable::GetMainText, "Main_Title", "title"), "title");

    // The percent sign must come through as it is, which shows that the texts are not used as
    // format strings.
    const Message message = {"Error_PaperSizeOutside_Main", "100%",
                             "Error_PaperSizeOutside_PaperSize_Sub", "second"};
    EXPECT_STREQ(MessageText(&table, message).GetString(),
                 "The page size is out of the valid range.\n\"A4 Landscape\" will be applied.");
    EXPECT_STREQ(MessageText(nullptr, message).GetString(), "100%\nsecond");
}

TEST(StringTable, CopyrightIsCopiedOnlyIntoABufferThatHoldsIt) {
    const CJapaneseTable table;
    int needed = 0;
    // A null buffer asks for the size, which counts the terminator.
    table.GetAboutTextW("About_Copyright", nullptr, &needed);
    ASSERT_GT(needed, 1);

    // One character longer than needed, so that a write past the stated capacity shows.
    const std::wstring untouched(needed + 1, L'#');
    const auto ask = [&](const char* key, int capacity) {
        std::wstring buffer = untouched;
        int count = capacity;
        table.GetAboutTextW(key, buffer.data(), &count);
        EXPECT_EQ(count, capacity);
        return buffer;
    };
    const std::wstring whole = ask("About_Copyright", needed);
    EXPECT_NE(whole.find(L"Orveld"), std::wstring::npos);
    // Exactly one mark is left behind the terminator, so the copy fills the stated size and no
    // more.
    EXPECT_EQ(whole.substr(whole.find(L'\0') + 1), L"#");
    // One character short: the buffer gets a terminator at its start and is otherwise left alone.
    EXPECT_EQ(ask("About_Copyright", needed - 1), L'\0' + untouched.substr(1));
    // With no capacity there is no room even for that terminator.
    EXPECT_EQ(ask("About_Copyright", 0), untouched);
    EXPECT_EQ(ask("About_Version", needed), untouched);
}

}  // namespace
}  // namespace OvscaleString
