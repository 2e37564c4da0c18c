// The exports that the client calls, by LoadLibraryA and GetProcAddress with their plain names. The DLL is loaded
// where it would not go by itself, so that the loader relocates it.
#include <windows.h>

#include "windows/calls.h"

namespace qvx::client {
namespace {

HMODULE loadElsewhere() {
    const char* const file = "qvxeny3-6.0.dll";
    HMODULE preferred = LoadLibraryA(file);
    if (preferred == nullptr) return nullptr;
    FreeLibrary(preferred);
    // Taken, the DLL's own address makes the loader put it somewhere else.
    if (VirtualAlloc(preferred, 4096, MEM_RESERVE, PAGE_NOACCESS) == nullptr) fault("the DLL's address was not free");
    HMODULE relocated = LoadLibraryA(file);
    if (relocated == preferred) fault("the DLL was not relocated");
    return relocated;
}

}  // namespace

void* exportAddress(const char* name) {
    static HMODULE const library = loadElsewhere();
    if (library == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(library, name));
}

}  // namespace qvx::client
