// Calls of an export of every shape, made alike by the Windows client on the DLL and by a 64-bit program on the shared
// object. Each writes what its calls gave as text, and the test compares the texts.
#pragma once

#include <array>
#include <string>

#include "qvxen.h"

namespace qvx::client {

// The arguments of one call: after the first array comes the value, if there is one, then the other arrays.
struct Arguments {
    const char* name;
    std::array<void*, 3> arrays;
    int arrayCount;
    const void* value;
    int valueSize;
    int count;
};

// Where each program finds an export (null where there is none), and how it calls one.
void* exportAddress(const char* name);
Status invoke(void* address, const Arguments& arguments);

// Says on the standard error what went wrong, and makes the program fail.
void fault(const std::string& what);
bool faultless();

// Makes every call and gives what they gave. Each call is made in another of the caller states, and must leave that
// state as it was, but for the exception flags.
std::string makeCalls();

}  // namespace qvx::client
