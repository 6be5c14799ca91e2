/*
 * Plays the host's side of the handle and descriptor routines that a module calls. Every handle is
 * the address of a data field in a block that the map owns, so following it leads to the bytes. A
 * descriptor is a handle whose block also has a script. Opening a reader copies that script and
 * GetKey uses the copy up; a writer gathers a script, which CloseWriter turns into a new
 * descriptor. The tokens are ignored, as there is just one reader and one writer.
 */
#include "standin/suites.h"

#include <cstdlib>

namespace standin {

std::map<Handle, std::unique_ptr<Block>> blocks;

Handle NewHandle(std::string bytes) {
    auto block = std::make_unique<Block>();
    block->bytes = std::move(bytes);
    // Taken after the move, since a short string keeps its characters inside the object and they
    // change address with it.
    block->data = block->bytes.data();
    // The block stays where it is on the heap when the map takes over its pointer, so this address
    // remains valid until the handle is erased.
    Handle handle = &block->data;
    blocks[handle] = std::move(block);
    return handle;
}

Handle NewDescriptor(Script script) {
    Handle handle = NewHandle({});
    blocks.at(handle)->script = std::move(script);
    return handle;
}

namespace {

// A suite must be complete to be accepted, but the module has no business calling these.
void NotOffered() {
    std::abort();
}

template <size_t Count>
constexpr std::array<AnyProc, Count> NoneOffered() {
    std::array<AnyProc, Count> procs{};
    // Without this the entries would be null pointers.
    procs.fill(NotOffered);
    return procs;
}

// A host's new memory is not cleared.
Handle New(int32_t size) {
    return NewHandle(std::string(size, '\xCD'));
}

void Dispose(Handle handle) {
    // Catches a handle disposed of twice as well as one that was not made here.
    if (blocks.erase(handle) == 0) std::abort();
}

char* Lock(Handle handle, Boolean /*moveHigh*/) {
    // Blocks do not move, so locking only counts. An unknown handle makes at() throw.
    ++blocks.at(handle)->locks;
    return *handle;
}

void Unlock(Handle handle) {
    --blocks.at(handle)->locks;
}

// One descriptor is read and one written at a time.
struct {
    Script unread;
    std::string value;  // of the key handed out last
    bool keyMissing = false;
} reader;
Script written;

DescriptorToken OpenReader(Handle descriptor, FourCharCode* keys) {
    if (!descriptor) return nullptr;
    reader = {blocks.at(descriptor)->script, {}, false};
    // The zero-terminated list names the keys that the caller expects. Each is overwritten with
    // "null" in the caller's own array, and one that the script lacks is reported only by
    // CloseReader.
    for (; *keys != 0; ++keys) {
        reader.keyMissing |= !reader.unread.contains(*keys);
        *keys = MakeCode("null");
    }
    return &reader;
}

OSErr CloseReader(DescriptorToken) {
    return reader.keyMissing ? errMissingParameter : noErr;
}

Boolean GetKey(DescriptorToken, FourCharCode* key, FourCharCode* type, int32_t* flags) {
    if (reader.unread.empty()) return false;
    // Taking the entry out means that each key is handed out once, in ascending order, until the
    // script is empty.
    const auto entry = reader.unread.extract(reader.unread.begin());
    *key = entry.key();
    *type = MakeCode("null");
    *flags = 0;
    reader.value = entry.mapped();
    return true;
}

OSErr GetInteger(DescriptorToken, int32_t* integer) {
    // The script has to hold an integer as the raw bytes of an int32_t, in the machine's order.
    reader.value.copy(reinterpret_cast<char*>(integer), sizeof *integer);
    return noErr;
}

OSErr GetAlias(DescriptorToken, Handle* alias) {
    *alias = NewHandle(reader.value);
    return noErr;
}

DescriptorToken OpenWriter() {
    written.clear();
    return &written;
}

OSErr CloseWriter(DescriptorToken, Handle* descriptor) {
    *descriptor = NewDescriptor(written);
    return noErr;
}

OSErr PutAlias(DescriptorToken, FourCharCode key, Handle alias) {
    // Copies the bytes, so the module may dispose of the alias straight afterwards. A repeated key
    // replaces the earlier value.
    written[key] = blocks.at(alias)->bytes;
    return noErr;
}

}  // namespace

HandleProcs handleProcs = {
    HandleProcs::kVersion, HandleProcs::kCount, New, Dispose, NotOffered, NotOffered, Lock, Unlock,
    NoneOffered<2>()};

PropertyProcs propertyProcs = {PropertyProcs::kVersion, PropertyProcs::kCount, NotOffered,
                               NotOffered};

// The entries go by position, so each run of refused routines must have exactly the length that
// the suite's structure gives it.
ReadDescriptorProcs readDescriptorProcs = {ReadDescriptorProcs::kVersion,
                                           ReadDescriptorProcs::kCount,
                                           OpenReader,
                                           CloseReader,
                                           GetKey,
                                           GetInteger,
                                           NoneOffered<4>(),
                                           GetAlias,
                                           NoneOffered<9>()};

WriteDescriptorProcs writeDescriptorProcs = {WriteDescriptorProcs::kVersion,
                                             WriteDescriptorProcs::kCount,
                                             OpenWriter,
                                             CloseWriter,
                                             NoneOffered<5>(),
                                             PutAlias,
                                             NoneOffered<8>()};

}  // namespace standin
