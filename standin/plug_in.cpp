/*
 * Loads an export module, finds its entry point through the property list in its resources, and
 * calls it. The constructor loads the library first, because Property reads the list out of the
 * loaded module. Every Call passes the same data slot, so what the module stores there lasts from
 * one call to the next.
 */
#include "standin/plug_in.h"

#include <stdexcept>
#include <string_view>

#include "platform/application.h"
#include "standin/suites.h"

namespace standin {
namespace {

constexpr int kPropertyListId = 16000;

// The view points into the module's own memory and holds only while the module is loaded.
std::string_view PropertyList(HMODULE module) {
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(kPropertyListId), "PIPL");
    if (!resource) return {};
    return {static_cast<const char*>(LockResource(LoadResource(module, resource))),
            SizeofResource(module, resource)};
}

// Bytes that are lacking count as zero, so a missing property reads as 0.
uint32_t NumberAt(std::string_view bytes, size_t offset) {
    uint32_t number = 0;
    bytes.copy(reinterpret_cast<char*>(&number), sizeof number, offset);
    return number;
}

}  // namespace

std::string InBuildFolder(const std::string& relativePath) {
    // Searches from the end, so the innermost build folder counts when the path has several.
    const std::string path = ModulePath(nullptr).GetString();
    return path.substr(0, path.rfind("\\build\\")) + "\\build\\" + relativePath;
}

PlugIn::PlugIn(const std::string& path) : library(LoadLibraryA(path.c_str())) {
    if (!library) throw std::runtime_error("Cannot load " + path);
    entryPoint = FindFunction<EntryPoint>(Module(), Property(MakeCode("wx86")).c_str());
    if (!entryPoint || NumberAt(Property(MakeCode("kind")), 0) != MakeCode("8BEM")) {
        throw std::runtime_error(path + " is not an export module");
    }
}

PlugIn::~PlugIn() {
    // Frees what the module left in its slot. Erasing a handle that is null or already disposed of
    // does nothing.
    blocks.erase(dataSlot);
}

std::string PlugIn::MenuName() const {
    const std::string name = Property(MakeCode("name"));
    // The first byte is the length; the cast keeps lengths above 127 from turning negative.
    return name.substr(1, static_cast<uint8_t>(name[0]));
}

std::string PlugIn::Property(FourCharCode key) const {
    constexpr size_t kFirstProperty = 10, kKey = 4, kLength = 12, kData = 16;
    const std::string_view list = PropertyList(Module());
    for (size_t at = kFirstProperty; at + kData <= list.size();) {
        // substr cuts a length that runs past the list, so the walk still ends.
        const std::string_view data = list.substr(at + kData, NumberAt(list, at + kLength));
        if (NumberAt(list, at + kKey) == key) return std::string(data);
        // Data is padded to a multiple of four: 5 bytes take 8, and the next entry starts 24
        // further on.
        at += kData + (data.size() + 3) / 4 * 4;
    }
    return {};
}

int16_t PlugIn::Call(int16_t selector, void* parameters) {
    int16_t result = kUntouched;
    entryPoint(selector, parameters, &dataSlot, &result);
    return result;
}

}  // namespace standin
