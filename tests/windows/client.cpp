// A Windows program that uses the DLL as its users do, under a real Windows loader:
//
//     client_imports.exe     linked through the import library
//     client_by_name.exe     by LoadLibraryA and GetProcAddress, at another address than the DLL's preferred one
//
// It checks the version record, and that two threads get what one gets; every call removes its arguments, keeps EBX,
// ESI, EDI and EBP and the caller's modes, under a stack aligned to 4 bytes only. It writes what the calls gave.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "windows/calls.h"

// Calls `function` with the words as its arguments, the first of them `skew` bytes above a multiple of 16. The
// registers are what EBX, ESI, EDI and EBP hold in the call, and get what they hold after it.
extern "C" Status callChecked(void* function, const uint32_t* words, int count, int skew, uint32_t* registers);
extern "C" [[noreturn]] void argumentsNotRemoved();

// Above the arguments lie the frame pointer and its complement: the stack pointer finds them after the call only if
// exactly the arguments were removed.
asm(R"(
    .text
_callChecked:
    push %ebp
    mov %esp, %ebp
    push %ebx
    push %esi
    push %edi
    lea -64(%esp), %edi
    and $-16, %edi
    add 20(%ebp), %edi
    mov %edi, %esp
    mov 12(%ebp), %esi
    mov 16(%ebp), %ecx
    rep movsl
    mov %ebp, (%edi)
    mov %ebp, 4(%edi)
    notl 4(%edi)
    mov 8(%ebp), %eax
    mov 24(%ebp), %edx
    mov (%edx), %ebx
    mov 4(%edx), %esi
    mov 8(%edx), %edi
    mov 12(%edx), %ebp
    call *%eax
    mov (%esp), %ecx
    mov 4(%esp), %edx
    not %edx
    cmp %ecx, %edx
    jne 1f
    xchg %ecx, %ebp
    mov 24(%ebp), %edx
    mov %ebx, (%edx)
    mov %esi, 4(%edx)
    mov %edi, 8(%edx)
    mov %ecx, 12(%edx)
    lea -12(%ebp), %esp
    pop %edi
    pop %esi
    pop %ebx
    pop %ebp
    ret
1:
    and $-16, %esp
    call _argumentsNotRemoved
)");

namespace qvx::client {
namespace {

thread_local const char* calling = "";

}  // namespace

Status invoke(void* address, const Arguments& arguments) {
    std::array<uint32_t, 8> words{};
    int used = 0;
    const auto push = [&](const void* bytes, int size) {
        std::memcpy(&words[used], bytes, size);
        used += size / 4;
    };
    push(&arguments.arrays[0], 4);
    if (arguments.valueSize != 0) push(arguments.value, arguments.valueSize);
    for (int i = 1; i < arguments.arrayCount; ++i) push(&arguments.arrays[i], 4);
    push(&arguments.count, 4);

    static constexpr std::array<uint32_t, 4> kept{0xB0B0B0B0, 0x51515151, 0xD1D1D1D1, 0xB9B9B9B9};
    std::array<uint32_t, 4> registers = kept;
    thread_local int calls = 0;
    calling = arguments.name;
    const Status status = callChecked(address, words.data(), used, 4 * (calls++ % 4), registers.data());
    if (registers != kept) fault(std::string(arguments.name) + " did not keep EBX, ESI, EDI and EBP");
    return status;
}

}  // namespace qvx::client

extern "C" void argumentsNotRemoved() {
    std::fprintf(stderr, "%s did not remove exactly its arguments\n", qvx::client::calling);
    std::_Exit(EXIT_FAILURE);
}

namespace {

using namespace qvx::client;

void checkVersion() {
    using Query = const VersionRecord*(QVX_CALL*)();
    const auto query = reinterpret_cast<Query>(exportAddress("qvxenGetLibVersion"));
    if (query == nullptr) return fault("there is no version query");
    const VersionRecord& record = *query();
    if (query() != &record ||
        std::tuple(record.versionMajor, record.versionMinor, record.buildMajor, record.buildNumber) !=
            std::tuple(6, 0, 167, 628) ||
        std::memcmp(record.processorCode, "y3\0\0", 4) != 0 ||
        std::strcmp(record.libraryName, "qvxeny3-6.0.dll") != 0 ||
        std::strcmp(record.versionText, "6.0 Update 2 build 167.41") != 0 ||
        std::strcmp(record.dateText, "Feb 23 2009") != 0) {
        fault("the version record is not that of 6.0 build 167.628");
    }
}

DWORD WINAPI callInThread(void* text) {
    *static_cast<std::string*>(text) = makeCalls();
    return 0;
}

}  // namespace

int main() {
    checkVersion();
    const std::string text = makeCalls();

    std::array<std::string, 2> others;
    std::array<HANDLE, 2> threads{};
    for (size_t i = 0; i < threads.size(); ++i) {
        threads[i] = CreateThread(nullptr, 0, callInThread, &others[i], 0, nullptr);
        if (threads[i] == nullptr) fault("no thread could be started");
    }
    for (HANDLE thread : threads) {
        if (thread == nullptr) continue;
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    for (const std::string& other : others) {
        if (other != text) fault("two threads at once got other results than one");
    }

    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return faultless() && std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
