/*
 * Calls a table of exports with reproducible pseudo-random arguments and returns a text of the
 * arguments, statuses, flags and results, so that the texts of two programs can be compared.
 * makeCalls passes the entries in order to callEntry, which finds the address, draws the sources,
 * makes the calls under changing floating-point states and appends to one Writer. Seeds depend on
 * an entry's index and the states on a running count of calls, so reordering the table changes the
 * text. What is wrong in itself, such as a state not restored, goes to fault and not into the
 * text; faultless gives the verdict afterwards.
 */
#include "windows/calls.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "catalogue/catalogue.h"
#include "harness/modes.h"

namespace qvx::client {
namespace {

using test::Shape;

struct Entry {
    const char* name;
    int partSize;  // bytes: 4 for binary32, 8 for binary64
    Shape shape;
};

// An export of each shape, and some whose elements go through the x87 unit or warn.
const Entry entries[] = {
    {"qvxsExp_64f_A53", 8, test::realUnary},      {"qvxsExpm1_64f_A53", 8, test::realUnary},
    {"qvxsLn_32f_A24", 4, test::realUnary},       {"qvxsExp_32f_A11", 4, test::realUnary},
    {"qvxsRint_64f", 8, test::realUnary},         {"qvxsRound_32f", 4, test::realUnary},
    {"qvxsAdd_32f_A24", 4, test::realBinary},     {"qvxsPow_64f_A53", 8, test::realBinary},
    {"qvxsPowx_32f_A24", 4, test::realWithValue}, {"qvxsSinCos_64f_A53", 8, test::realToPair},
    {"qvxsModf_32f", 4, test::realToPair},        {"qvxsCIS_32fc_A24", 4, test::realToComplex},
    {"qvxsAbs_64fc_A53", 8, test::complexToReal}, {"qvxsAsinh_64fc_A53", 8, test::complexUnary},
    {"qvxsMul_32fc_A24", 4, test::complexBinary}, {"qvxsPowx_64fc_A53", 8, test::complexWithValue},
};

// SplitMix64, so that both programs draw the same bits.
class Bits {
public:
    explicit Bits(uint64_t seed) : state(seed) {}

    uint64_t operator()() {
        uint64_t z = state += 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // Mostly numbers between 2^-12 and 2^12 of either sign; then any bit pattern, and zeros, subnormals, infinities,
    // both kinds of NaN, ones and extremes.
    uint64_t part(int size) {
        static constexpr uint64_t singles[] = {0x00000000, 0x80000000, 0x7F800000, 0xFF800000, 0x7FC00000, 0x7FA00000,
                                               0x00000001, 0x807FFFFF, 0x7F7FFFFF, 0x3F800000, 0xBF800000, 0x00800000};
        static constexpr uint64_t doubles[] = {0x0000000000000000, 0x8000000000000000, 0x7FF0000000000000,
                                               0xFFF0000000000000, 0x7FF8000000000000, 0x7FF4000000000000,
                                               0x0000000000000001, 0x800FFFFFFFFFFFFF, 0x7FEFFFFFFFFFFFFF,
                                               0x3FF0000000000000, 0xBFF0000000000000, 0x0010000000000000};
        // One draw serves several choices: the low three bits pick the kind, 0 for the table, 1
        // for any pattern and the other six for ordinary numbers, and the bits above them pick the
        // entry or the sign and exponent.
        const uint64_t r = (*this)();
        const int fractionBits = size == 4 ? 23 : 52;
        const uint64_t bias = size == 4 ? 127 : 1023;
        switch (r % 8) {
            case 0:
                return (size == 4 ? singles : doubles)[(r >> 3) % 12];
            case 1:
                return size == 4 ? (*this)() >> 32 : (*this)();
            default: {
                const uint64_t sign = (r >> 3) & 1;
                // Adds 0 to 24 to the bias less 12: for binary32 the field runs from 115 to 139,
                // for magnitudes from 2^-12 to just under 2^13.
                const uint64_t exponent = bias - 12 + (r >> 4) % 25;
                // A second draw, so the fraction does not depend on the bits already used; the
                // shift keeps its top 23 or 52.
                const uint64_t fraction = (*this)() >> (64 - fractionBits);
                return (sign << (8 * size - 1)) | (exponent << fractionBits) | fraction;
            }
        }
    }

private:
    uint64_t state;
};

std::atomic<int> faults = 0;

class Writer {
public:
    // Text beyond 255 characters is cut off, so a longer line needs a larger buffer.
    void line(const char* format, auto... values) {
        std::array<char, 256> buffer{};
        std::snprintf(buffer.data(), buffer.size(), format, values...);
        text += buffer.data();
        text += '\n';
    }

    // Parts of elements, in hexadecimal.
    void parts(const char* lead, const std::vector<char>& bytes, int partSize, int element, int partsPerElement) {
        text += lead;
        for (int i = element * partsPerElement; i < (element + 1) * partsPerElement; ++i) {
            // The processor is little-endian, so a 4-byte part lands in the low half and the upper
            // half must already be zero. The binary32 1 prints as 3f800000.
            uint64_t part = 0;
            std::memcpy(&part, &bytes[i * partSize], partSize);
            std::array<char, 20> digits{};
            std::snprintf(digits.data(), digits.size(), " %0*" PRIx64, 2 * partSize, part);
            text += digits.data();
        }
    }

    std::string text;
    int calls = 0;
};

// The calls of one export on the same arguments: apart, in place where the types allow, and with each error.
void callEntry(const Entry& entry, int entryIndex, Writer& out) {
    const Shape& shape = entry.shape;
    void* const address = exportAddress(entry.name);
    // Skipping an entry does not advance the count of calls, so the entries after it run under
    // other states than they would have.
    if (address == nullptr) return fault(std::string(entry.name) + " is not there");
    const int sourceSize = entry.partSize * shape.sourceParts;
    const int destinationSize = entry.partSize * shape.destinationParts;
    // Overwriting needs a single destination with elements as large as the source's, otherwise
    // results would run over arguments not yet read or past the array.
    const bool inPlace = shape.destinations == 1 && sourceSize == destinationSize;

    for (const int count : {1, 7, 1000}) {
        // The seeds of different entries never meet: entry 0 takes 1, 7 and 1000, entry 1 takes
        // 1001, 1007 and 2000.
        Bits bits(1000 * entryIndex + count);
        std::vector<std::vector<char>> sources(shape.sources, std::vector<char>(count * sourceSize));
        for (std::vector<char>& source : sources) {
            for (size_t at = 0; at < source.size(); at += entry.partSize) {
                const uint64_t part = bits.part(entry.partSize);
                std::memcpy(&source[at], &part, entry.partSize);
            }
        }
        for (const bool overwriting : {false, true}) {
            if (overwriting && !inPlace) continue;
            // Fresh copies for each pass, because the call in place overwrites the first. The
            // untouched sources are what is printed as arguments.
            std::vector<std::vector<char>> copies = sources;
            // The filling makes an element that the call did not write stand out as 5a5a5a5a.
            std::vector<std::vector<char>> destinations(shape.destinations,
                                                        std::vector<char>(count * destinationSize, 0x5A));
            Arguments arguments{
                .name = entry.name, .arrays = {}, .arrayCount = 0, .value = nullptr, .valueSize = 0, .count = count};
            for (int i = 0; i < shape.sourceArrays(); ++i) arguments.arrays[arguments.arrayCount++] = copies[i].data();
            // A shape with a value has two sources, but the second is no array: the call gets its
            // first element alone, and the printing below repeats that element 0 for all results.
            if (shape.takesValue) {
                arguments.value = copies[1].data();
                arguments.valueSize = sourceSize;
            }
            for (int i = 0; i < shape.destinations; ++i) {
                void* destination = overwriting ? copies[0].data() : destinations[i].data();
                arguments.arrays[arguments.arrayCount++] = destination;
            }

            const auto& states = test::callerStates();
            const test::FpState& caller = states[out.calls++ % states.size()];
            // Nothing may come between loading the state, the call and reading the state back,
            // since other floating-point work could change the flags. The default state is
            // restored before any formatting.
            caller.load();
            const Status status = invoke(address, arguments);
            const test::FpState after = test::FpState::current();
            test::FpState{}.load();
            // The control word must come back as it was and the x87 stack empty. In the SSE word
            // the exception flags may differ, but not the masks, the rounding or the other mode
            // bits.
            if (after.x87Control != caller.x87Control || ((after.sse ^ caller.sse) & ~test::allFlags) != 0 ||
                !after.x87StackEmpty) {
                fault(std::string(entry.name) + " left " + after.describe() + " after " + caller.describe());
            }

            // The denormal flag of the unit is masked out, so the texts do not differ by it.
            out.line("%s on %d elements%s, x87 word %#x, SSE %#x: status %d, x87 flags %#x", entry.name, count,
                     overwriting ? " in place" : "", caller.x87Control, caller.sse, status,
                     after.x87Flags & ~test::denormalFlag);
            for (int e = 0; e < count; ++e) {
                out.parts(" ", sources[0], entry.partSize, e, shape.sourceParts);
                if (shape.sources == 2)
                    out.parts(",", sources[1], entry.partSize, shape.takesValue ? 0 : e, shape.sourceParts);
                for (int i = 0; i < shape.destinations; ++i) {
                    const std::vector<char>& results = overwriting ? copies[0] : destinations[i];
                    out.parts(i == 0 ? " ->" : ",", results, entry.partSize, e, shape.destinationParts);
                }
                out.text += '\n';
            }
        }
    }

    // The count is checked before the arrays.
    std::vector<char> elements(7 * std::max(sourceSize, destinationSize));
    // With a count of 0 the pointers are valid, so the status comes from the count alone.
    Arguments arguments{.name = entry.name,
                        .arrays = {},
                        .arrayCount = shape.sourceArrays() + shape.destinations,
                        .value = elements.data(),
                        .valueSize = shape.takesValue ? sourceSize : 0,
                        .count = 0};
    arguments.arrays.fill(elements.data());
    out.line("%s on no elements: status %d", entry.name, invoke(address, arguments));
    for (int i = 0; i < arguments.arrayCount; ++i) {
        arguments.count = 7;
        // Refilling the pointers undoes the null of the round before, so exactly one array is null
        // in each call.
        arguments.arrays.fill(elements.data());
        arguments.arrays[i] = nullptr;
        out.line("%s with array %d null: status %d", entry.name, i, invoke(address, arguments));
    }
}

}  // namespace

// Reports to stderr and lets the run go on, so one run can show several faults.
void fault(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    ++faults;
}

bool faultless() { return faults == 0; }

// A new Writer starts the count of calls at 0, so a second run goes through the same states again.
std::string makeCalls() {
    Writer out;
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) callEntry(entries[i], i, out);
    return out.text;
}

}  // namespace qvx::client
