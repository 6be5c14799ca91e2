#pragma once

#include <memory>

#include "platform/cstring.h"

namespace OvscaleString {

// Windows' primary language ids of the two languages that have a table.
inline constexpr int kEnglish = 9;
inline constexpr int kJapanese = 17;

// The texts of one language, by key. A lookup matches its key exactly and answers only its own
// family; any other key gives an empty text. Japanese texts are Shift-JIS.
class CStringTable {
public:
    virtual ~CStringTable() = default;

    virtual CString GetErrorText(const char* key) const = 0;
    virtual CString GetUnitText(const char* key) const = 0;
    virtual CString GetMainText(const char* key) const = 0;
    virtual CString GetPaperSizeText(const char* key) const = 0;
    virtual CString GetSaveText(const char* key) const = 0;
    virtual CString GetCompressionText(const char* key) const = 0;
    virtual CString GetProgressText(const char* key) const = 0;
    virtual CString GetTipText(const char* key) const = 0;
    virtual CString GetGeneralText(const char* key) const = 0;

    // Answers "About_Copyright" alone. With a null buffer, *count receives the characters needed,
    // terminator included; otherwise *count is the capacity, and too small a buffer is left empty.
    virtual void GetAboutTextW(const char* key, wchar_t* buffer, int* count) const = 0;
};

// The lookups over one language's column of the texts.
template <int languageId>
class CLanguageTable : public CStringTable {
public:
    CString GetErrorText(const char* key) const override;
    CString GetUnitText(const char* key) const override;
    CString GetMainText(const char* key) const override;
    CString GetPaperSizeText(const char* key) const override;
    CString GetSaveText(const char* key) const override;
    CString GetCompressionText(const char* key) const override;
    CString GetProgressText(const char* key) const override;
    CString GetTipText(const char* key) const override;
    CString GetGeneralText(const char* key) const override;
    void GetAboutTextW(const char* key, wchar_t* buffer, int* count) const override;
};

extern template class CLanguageTable<kEnglish>;
extern template class CLanguageTable<kJapanese>;

class CEnglishTable final : public CLanguageTable<kEnglish> {};
class CJapaneseTable final : public CLanguageTable<kJapanese> {};

// Null for a language that has no table.
std::unique_ptr<CStringTable> CreateStringTable(int languageId);

// One of the nine narrow lookups, such as &CStringTable::GetMainText.
using Lookup = CString (CStringTable::*)(const char* key) const;

// The table's text for the key, even an empty one; the fallback only when there is no table.
CString TextOr(const CStringTable* table, Lookup lookup, const char* key, const char* fallback);

// The two lines of a message box: keys of GetErrorText, each with its text for use without a table.
struct Message {
    const char* mainKey;
    const char* mainFallback;
    const char* subKey;
    const char* subFallback;
};

CString MessageText(const CStringTable* table, const Message& message);

}  // namespace OvscaleString
