#include "ui/texts/string_table.h"

namespace OvscaleString {

std::unique_ptr<CStringTable> CreateStringTable(int languageId) {
    if (languageId == kEnglish) return std::make_unique<CEnglishTable>();
    if (languageId == kJapanese) return std::make_unique<CJapaneseTable>();
    return nullptr;
}

CString TextOr(const CStringTable* table, Lookup lookup, const char* key, const char* fallback) {
    return table ? (table->*lookup)(key) : CString(fallback);
}

CString MessageText(const CStringTable* table, const Message& message) {
    const Lookup lookup = &CStringTable::GetErrorText;
    return TextOr(table, lookup, message.mainKey, message.mainFallback) + "\n" +
           TextOr(table, lookup, message.subKey, message.subFallback);
}

}  // namespace OvscaleString
