#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/api/suites.h"

// The routines that the stand-in lends to a module.
namespace standin {

extern HandleProcs handleProcs;
extern PropertyProcs propertyProcs;
extern ReadDescriptorProcs readDescriptorProcs;
extern WriteDescriptorProcs writeDescriptorProcs;

// A descriptor's content: the bytes of each key's value.
using Script = std::map<FourCharCode, std::string>;

// What a handle of the stand-in leads to.
struct Block {
    char* data = nullptr;  // the handle is this field's address
    std::string bytes;
    Script script;  // of a descriptor
    int locks = 0;
};

// Every handle that has not been disposed of.
extern std::map<Handle, std::unique_ptr<Block>> blocks;

Handle NewHandle(std::string bytes);
Handle NewDescriptor(Script script);

}  // namespace standin
