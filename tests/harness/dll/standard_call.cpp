#include <cstring>
#include <stdexcept>

#include "harness/dll/image.h"
#include "harness/library.h"

// Calls `function` with the words as its arguments, the first of them `skew` bytes above a multiple of 16.
// Returns the function's result, and stores how many bytes it removed from the stack.
extern "C" int callOnSkewedStack(void* function, const uint32_t* words, int count, int skew, int* removed);

asm(R"(
    .pushsection .text
callOnSkewedStack:
    push %ebp
    mov %esp, %ebp
    push %esi
    push %edi
    push %ebx
    sub $64, %esp
    and $-16, %esp
    add 20(%ebp), %esp
    mov %esp, %ebx
    mov %esp, %edi
    mov 12(%ebp), %esi
    mov 16(%ebp), %ecx
    rep movsl
    call *8(%ebp)
    mov %esp, %ecx
    sub %ebx, %ecx
    mov 24(%ebp), %edx
    mov %ecx, (%edx)
    lea -12(%ebp), %esp
    pop %ebx
    pop %edi
    pop %esi
    pop %ebp
    ret
    .popsection
)");

namespace qvx::test {

void* addressOf(const std::string& name) {
    const auto found = dll().exports.find(name);
    if (found == dll().exports.end()) throw std::runtime_error(QVX_LIBRARY_FILE " has no " + name);
    return found->second;
}

Status call(const Export& function, void* address, const Arrays& arrays) {
    std::array<uint32_t, 7> words{};
    int used = 0;
    const auto push = [&](const void* argument, int size) {
        std::memcpy(&words[used], argument, size);
        used += size / 4;
    };
    const Shape& shape = function.shape();
    for (int i = 0; i < shape.sourceArrays(); ++i) push(&arrays.sources[i], 4);
    if (shape.takesValue) push(arrays.sources[1], function.sourceSize());
    for (int i = 0; i < shape.destinations; ++i) push(&arrays.destinations[i], 4);
    push(&arrays.count, 4);

    thread_local Random random;
    int removed = 0;
    const Status status = callOnSkewedStack(address, words.data(), used, 4 * static_cast<int>(random() % 4), &removed);
    if (removed != 4 * used) throw std::runtime_error(function.name + " removed " + std::to_string(removed) + " bytes");
    return status;
}

}  // namespace qvx::test
