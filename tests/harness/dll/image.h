// A loader for one kind of file: a 32-bit DLL that imports nothing. It stands in for that of Windows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qvx::test {

class DllImage {
public:
    struct Section {
        std::string name;
        uint32_t size;
        bool writable;
    };

    // Maps the sections away from their preferred address, relocates and protects them, and calls the entry point.
    explicit DllImage(const std::string& path);

    std::map<std::string, void*> exports;
    std::vector<Section> sections;
    std::string_view resources;
    bool importsSomething = false;

private:
    template <class T>
    [[nodiscard]] T at(uint32_t offset) const;
    void relocate(uint32_t table, uint32_t size, uint32_t preferredBase);
    void readExports(uint32_t directory);

    char* base = nullptr;
};

// The DLL under test.
const DllImage& dll();

}  // namespace qvx::test
