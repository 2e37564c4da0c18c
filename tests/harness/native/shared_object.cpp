#include <dlfcn.h>

#include <stdexcept>

#include "harness/direct_call.h"

namespace qvx::test {

void* addressOf(const std::string& name) {
    static void* const library = dlopen(QVX_LIBRARY_FILE, RTLD_NOW);
    void* const address = library == nullptr ? nullptr : dlsym(library, name.c_str());
    if (address == nullptr) throw std::runtime_error(QVX_LIBRARY_FILE " has no " + name);
    return address;
}

Status call(const Export& function, void* address, const Arrays& arrays) {
    return callDirectly(function, address, arrays);
}

}  // namespace qvx::test
