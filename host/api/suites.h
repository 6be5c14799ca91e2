#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The host's basic types and the tables of routines that it lends to a module, as laid out on
// 32-bit Windows. Only what the module uses is named.

using Boolean = uint8_t;
using OSErr = int16_t;
using Handle = char**;
using FourCharCode = uint32_t;
using AnyProc = void (*)();

constexpr FourCharCode MakeCode(const char (&text)[5]) {
    return text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3];
}

constexpr OSErr noErr = 0;
constexpr OSErr paramErr = -50;
constexpr OSErr memFullErr = -108;
constexpr OSErr userCanceledErr = -128;
constexpr OSErr errMissingParameter = -1715;
constexpr OSErr exportBadMode = -30201;
constexpr OSErr errPlugInHostInsufficient = -30900;

struct HandleProcs {
    static constexpr int16_t kVersion = 1;
    static constexpr int16_t kCount = 8;

    int16_t handleProcsVersion;
    int16_t numHandleProcs;
    Handle (*newProc)(int32_t size);
    void (*disposeProc)(Handle);
    AnyProc getSizeProc;
    AnyProc setSizeProc;
    char* (*lockProc)(Handle, Boolean moveHigh);
    void (*unlockProc)(Handle);
    std::array<AnyProc, 2> unused;
};
static_assert(offsetof(HandleProcs, lockProc) == 20 && sizeof(HandleProcs) == 36);

struct PropertyProcs {
    static constexpr int16_t kVersion = 1;
    static constexpr int16_t kCount = 2;

    int16_t propertyProcsVersion;
    int16_t numPropertyProcs;
    AnyProc getPropertyProc;
    AnyProc setPropertyProc;
};
static_assert(sizeof(PropertyProcs) == 12);

using DescriptorToken = void*;

struct ReadDescriptorProcs {
    static constexpr int16_t kVersion = 0;
    static constexpr int16_t kCount = 18;

    int16_t readDescriptorProcsVersion;
    int16_t numReadDescriptorProcs;
    // The host overwrites entries of the zero-terminated `keys` until the reader is closed.
    DescriptorToken (*openReadDescriptorProc)(Handle descriptor, FourCharCode* keys);
    OSErr (*closeReadDescriptorProc)(DescriptorToken);
    Boolean (*getKeyProc)(DescriptorToken, FourCharCode* key, FourCharCode* type, int32_t* flags);
    OSErr (*getIntegerProc)(DescriptorToken, int32_t*);
    std::array<AnyProc, 4> unused20;
    OSErr (*getAliasProc)(DescriptorToken, Handle*);
    std::array<AnyProc, 9> unused40;
};
static_assert(offsetof(ReadDescriptorProcs, getAliasProc) == 36);
static_assert(sizeof(ReadDescriptorProcs) == 76);

struct WriteDescriptorProcs {
    static constexpr int16_t kVersion = 0;
    static constexpr int16_t kCount = 16;

    int16_t writeDescriptorProcsVersion;
    int16_t numWriteDescriptorProcs;
    DescriptorToken (*openWriteDescriptorProc)();
    OSErr (*closeWriteDescriptorProc)(DescriptorToken, Handle* descriptor);
    std::array<AnyProc, 5> unused12;
    OSErr (*putAliasProc)(DescriptorToken, FourCharCode key, Handle);
    std::array<AnyProc, 8> unused36;
};
static_assert(offsetof(WriteDescriptorProcs, putAliasProc) == 32);
static_assert(sizeof(WriteDescriptorProcs) == 68);

constexpr int16_t plugInDialogDisplay = 1;   // playInfo
constexpr int16_t plugInDialogOptional = 0;  // recordInfo

struct PIDescriptorParameters {
    static constexpr int16_t kVersion = 0;

    int16_t descriptorParametersVersion;
    int16_t playInfo;
    int16_t recordInfo;
    Handle descriptor;
    WriteDescriptorProcs* writeDescriptorProcs;
    ReadDescriptorProcs* readDescriptorProcs;
};
static_assert(offsetof(PIDescriptorParameters, descriptor) == 8);
static_assert(sizeof(PIDescriptorParameters) == 20);
