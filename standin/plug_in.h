#pragma once

#include <string>

#include "host/api/suites.h"
#include "platform/handles.h"

namespace standin {

// The full path of a file in the build folder that this program lies in.
std::string InBuildFolder(const std::string& relativePath);

// An export module, loaded for as long as the object lives.
class PlugIn {
public:
    // Throws std::runtime_error when the file is not an export module.
    explicit PlugIn(const std::string& path = InBuildFolder("dist\\Ampliven.8be"));
    ~PlugIn();

    HMODULE Module() const { return library.get(); }
    std::string MenuName() const;

    // The data of an entry of the module's property list; empty when there is none.
    std::string Property(FourCharCode key) const;

    // Answers the result cell, which starts out as kUntouched.
    int16_t Call(int16_t selector, void* parameters);
    static constexpr int16_t kUntouched = 0x7777;

private:
    using EntryPoint = void(int16_t selector, void* parameters, Handle* data, int16_t* result);

    UniqueLibrary library;
    EntryPoint* entryPoint = nullptr;
    Handle dataSlot = nullptr;
};

}  // namespace standin
