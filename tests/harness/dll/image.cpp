#include "harness/dll/image.h"

#include <sys/mman.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qvx::test {
namespace {

// Offsets from the file's "PE" signature.
namespace header {
constexpr uint32_t machine = 4, sectionCount = 6, optionalSize = 20, optional = 24, entryPoint = 40, imageBase = 52,
                   imageSize = 80, headersSize = 84, exportTable = 120, importTable = 128, resourceTable = 136,
                   relocationTable = 160;
}

// Offsets in a section's header.
namespace section {
constexpr uint32_t size = 8, address = 12, fileSize = 16, fileOffset = 20, flags = 36, headerSize = 40;
constexpr uint32_t executable = 0x20000000, writable = 0x80000000;
}  // namespace section

void require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(std::string("cannot load the DLL: ") + complaint);
}

template <class T>
T read(const char* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

}  // namespace

template <class T>
T DllImage::at(uint32_t offset) const {
    return read<T>(base + offset);
}

DllImage::DllImage(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    const std::string file(std::istreambuf_iterator<char>(stream), {});
    require(file.starts_with("MZ"), "missing, or no Windows executable");
    const auto pe = read<uint32_t>(&file.at(0x3C));
    require(read<uint32_t>(&file.at(pe)) == 0x4550 && read<uint16_t>(&file.at(pe + header::machine)) == 0x14C,
            "not for 32-bit x86");

    const auto imageSize = read<uint32_t>(&file.at(pe + header::imageSize));
    void* const memory = mmap(nullptr, imageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    require(memory != MAP_FAILED, "no memory");
    base = static_cast<char*>(memory);
    file.copy(base, read<uint32_t>(&file.at(pe + header::headersSize)));

    const uint32_t firstSection = pe + header::optional + at<uint16_t>(pe + header::optionalSize);
    const uint32_t sectionsEnd = firstSection + at<uint16_t>(pe + header::sectionCount) * section::headerSize;
    for (uint32_t s = firstSection; s < sectionsEnd; s += section::headerSize) {
        file.copy(base + at<uint32_t>(s + section::address), at<uint32_t>(s + section::fileSize),
                  at<uint32_t>(s + section::fileOffset));
    }

    relocate(at<uint32_t>(pe + header::relocationTable), at<uint32_t>(pe + header::relocationTable + 4),
             at<uint32_t>(pe + header::imageBase));
    readExports(at<uint32_t>(pe + header::exportTable));
    resources = {base + at<uint32_t>(pe + header::resourceTable), at<uint32_t>(pe + header::resourceTable + 4)};
    // The import table ends with an entry that names no file.
    const auto imports = at<uint32_t>(pe + header::importTable);
    importsSomething = imports != 0 && at<uint32_t>(imports + 12) != 0;

    for (uint32_t s = firstSection; s < sectionsEnd; s += section::headerSize) {
        const auto flags = at<uint32_t>(s + section::flags);
        const auto size = at<uint32_t>(s + section::size);
        sections.push_back({std::string(base + s, strnlen(base + s, 8)), size, (flags & section::writable) != 0});
        // Nothing stays writable, so a write to static data would fault.
        const int protection = PROT_READ | ((flags & section::executable) != 0 ? PROT_EXEC : 0);
        require(mprotect(base + at<uint32_t>(s + section::address), size, protection) == 0, "cannot protect a section");
    }

    using EntryPoint = int(__attribute__((stdcall))*)(void* module, unsigned reason, void* reserved);
    constexpr unsigned processAttach = 1;
    const auto entry = reinterpret_cast<EntryPoint>(base + at<uint32_t>(pe + header::entryPoint));
    require(entry(base, processAttach, nullptr) != 0, "its entry point refused");
}

// The table is a run of blocks: a page, the block's size, and 16-bit entries of a kind and an offset in that page.
void DllImage::relocate(uint32_t table, uint32_t size, uint32_t preferredBase) {
    constexpr unsigned padding = 0;
    constexpr unsigned wholeWord = 3;
    const uint32_t shift = reinterpret_cast<uintptr_t>(base) - preferredBase;
    require(size != 0 && shift != 0, "relocation was not exercised");
    for (uint32_t block = table; block < table + size; block += at<uint32_t>(block + 4)) {
        for (uint32_t entry = block + 8; entry < block + at<uint32_t>(block + 4); entry += 2) {
            const unsigned kind = at<uint16_t>(entry) >> 12;
            if (kind == padding) continue;
            require(kind == wholeWord, "unknown kind of relocation");
            const uint32_t place = at<uint32_t>(block) + (at<uint16_t>(entry) & 0xFFF);
            const uint32_t moved = at<uint32_t>(place) + shift;
            std::memcpy(base + place, &moved, sizeof moved);
        }
    }
}

void DllImage::readExports(uint32_t directory) {
    const auto count = at<uint32_t>(directory + 24);
    require(count == at<uint32_t>(directory + 20), "an export has no name");
    const auto addresses = at<uint32_t>(directory + 28);
    const auto names = at<uint32_t>(directory + 32);
    const auto ordinals = at<uint32_t>(directory + 36);
    for (uint32_t i = 0; i < count; ++i) {
        exports[base + at<uint32_t>(names + 4 * i)] =
            base + at<uint32_t>(addresses + 4 * at<uint16_t>(ordinals + 2 * i));
    }
}

const DllImage& dll() {
    static const DllImage image(QVX_LIBRARY_FILE);
    return image;
}

}  // namespace qvx::test
