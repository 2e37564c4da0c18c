// Every export, with what the tests, the accuracy report and the benchmark need to know of it.
// The other files of this folder hold the rows: one for each family on real or on complex elements.
#pragma once

#include <optional>
#include <string_view>

#include "catalogue/reference.h"
#include "catalogue/scalar_loop.h"
#include "harness/sampling.h"

namespace qvx::test {

struct Shape {
    int sources = 1;
    int destinations = 1;
    int sourceParts = 1;  // 2 for complex elements
    int destinationParts = 1;
    bool takesValue = false;  // the second source is one element, passed by value

    [[nodiscard]] int sourceArrays() const { return takesValue ? 1 : sources; }
    [[nodiscard]] int argumentParts() const { return sources * sourceParts; }
    [[nodiscard]] int resultParts() const { return destinations * destinationParts; }
};

constexpr Shape realUnary{};
constexpr Shape realBinary{.sources = 2};
constexpr Shape realWithValue{.sources = 2, .takesValue = true};
constexpr Shape realToPair{.destinations = 2};
constexpr Shape realToComplex{.destinationParts = 2};
constexpr Shape complexToReal{.sourceParts = 2};
constexpr Shape complexUnary{.sourceParts = 2, .destinationParts = 2};
constexpr Shape complexBinary{.sources = 2, .sourceParts = 2, .destinationParts = 2};
constexpr Shape complexWithValue{.sources = 2, .sourceParts = 2, .destinationParts = 2, .takesValue = true};

enum class Classes {
    All,
    SharedEntry,  // all, the three names of a type being one entry point
    HighestOnly,
    None  // no suffix, and no error either
};

// The units whose modes an export sets for itself.
enum Guards { unguarded = 0, guardsSse = 1, guardsX87 = 2, guardsBoth = 3 };

// One element's arguments and true results.
struct Sample {
    Precision precision;
    std::array<double, 4> arguments;
    std::array<long double, 2> exact;
};

// Where a formula misses its class, or needs another measure. Of several that apply, the first counts.
struct OwnBound {
    const char* exports;                                       // a pattern, as for exportsMatching
    const char* reason;                                        // a sentence for the accuracy report
    std::optional<double> limit = {};                          // in the class's unit; the class's own if not given
    std::function<bool(const Sample&)> where = {};             // everywhere if not given
    std::function<long double(const Sample&)> allowance = {};  // an absolute error that is not counted
};

// Arguments that the benchmark times besides the usual ones, and the name that labels their rows.
struct TimedArguments {
    const char* name;
    Region region;
};

struct Family {
    const char* name;
    Shape shape = realUnary;
    Classes classes = Classes::All;
    std::vector<Guards> guards;  // one for all exports, one for each precision, or one for each of the six classes
    std::vector<const char*> identicalVariantGroups = {};  // patterns, each for exports that give the same bits
    Reference reference;
    ScalarLoop scalar;
    Region usual;                            // ordinary arguments, none of which causes a warning
    std::vector<TimedArguments> timed = {};  // others that callers have, none of which causes a warning either
    std::vector<Region> regions;             // the rest of the domain: all binades, and both sides of every threshold
    std::vector<OwnBound> ownBounds = {};
};

struct Export {
    std::string name;
    const Family* family;
    Precision precision;
    Guards guards;
    bool relative;  // whether its error is measured relative to the result, or in units in the last place
    double limit;

    [[nodiscard]] const Shape& shape() const { return family->shape; }
    [[nodiscard]] int sourceSize() const { return shape().sourceParts * partSize(precision); }
    [[nodiscard]] int destinationSize() const { return shape().destinationParts * partSize(precision); }

    [[nodiscard]] std::vector<ArgumentBits> draw(const Region& region, Random& random, int count) const;
    // Usual elements, of which about one part in `rarity` is replaced by a hostile one or one from another region.
    [[nodiscard]] std::vector<ArgumentBits> drawHostile(Random& random, int count, int rarity) const;
};

// A file's rows join the catalogue when the program starts.
struct Rows {
    Rows(const char* area, std::initializer_list<Family> families);
};

const std::vector<Export>& allExports();
const char* areaOf(const Export& function);

// The pattern is a regular expression for the start of a name after "qvxs": "Exp_32f_", "(Sin|Cos)_64f_A5[03]".
// Throws if it matches nothing.
std::vector<const Export*> exportsMatching(const std::string& pattern);
// The first of them.
inline const Export& exportNamed(const std::string& pattern) { return *exportsMatching(pattern).front(); }

// All, or those in whose name the regular expression in the environment variable QVX_EXPORTS is found.
std::vector<const Export*> selectedExports();

}  // namespace qvx::test
