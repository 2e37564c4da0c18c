/*
 * Turns the registered families into a flat list of exports and selects from it by regular
 * expression. Each Rows constructor appends to rows(), and the first call of allExports expands
 * those rows once, so registration must be finished by then. Exports keep pointers to the stored
 * families, which areaOf and the drawing methods follow.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <regex>
#include <stdexcept>

namespace qvx::test {
namespace {

struct AccuracyClass {
    const char* suffix;
    Precision precision;
    bool relative;
    double limit;
};

// The order matters: addExports maps guards by index, so the three single classes must come before
// the three double ones.
constexpr std::array<AccuracyClass, 6> accuracyClasses{{{"_A11", Precision::Single, true, 0x1p-11},
                                                        {"_A21", Precision::Single, false, 4},
                                                        {"_A24", Precision::Single, false, 1},
                                                        {"_A26", Precision::Double, true, 0x1p-26},
                                                        {"_A50", Precision::Double, false, 4},
                                                        {"_A53", Precision::Double, false, 1}}};

struct Row : Family {
    const char* area;
};

std::deque<Row>& rows() {
    // A local static exists before its first use, whatever order the files' Rows objects are
    // constructed in. Appending to a deque leaves the addresses of earlier rows valid, unlike a
    // vector.
    static std::deque<Row> all;
    return all;
}

void addExports(const Family& family, std::vector<Export>& exports) {
    const bool complex = family.shape.sourceParts == 2 || family.shape.destinationParts == 2;
    const bool exact = family.classes == Classes::None;
    for (size_t i = 0; i < accuracyClasses.size(); ++i) {
        const auto& [suffix, precision, relative, limit] = accuracyClasses[i];
        // The classes with limit 1, _A24 and _A53, survive for each family. An exact family thus
        // gets one export per precision, with no suffix and the limit 0.
        if (limit != 1 && (exact || family.classes == Classes::HighestOnly)) continue;
        const std::string name = std::string("qvxs") + family.name +
                                 (precision == Precision::Single ? "_32f" : "_64f") + (complex ? "c" : "") +
                                 (exact ? "" : suffix);
        // One guard serves all six classes, two split them into indices 0 to 2 and 3 to 5, and six
        // map one to one. The list must not be empty.
        const Guards guards = family.guards[i * family.guards.size() / accuracyClasses.size()];
        exports.push_back({name, &family, precision, guards, relative, exact ? 0 : limit});
    }
}

std::vector<const Export*> exportsWith(const std::regex& expression) {
    std::vector<const Export*> found;
    for (const Export& function : allExports()) {
        if (std::regex_search(function.name, expression)) found.push_back(&function);
    }
    return found;
}

}  // namespace

std::vector<ArgumentBits> Export::draw(const Region& region, Random& random, int count) const {
    std::vector<ArgumentBits> elements(count);
    for (ArgumentBits& element : elements) {
        element = region(random, precision, shape().argumentParts());
        if (shape().takesValue) {
            // The argument passed by value is one for the whole call, so each element repeats that
            // of element 0.
            for (int i = shape().sourceParts; i < shape().argumentParts(); ++i) element[i] = elements[0][i];
        }
    }
    return elements;
}

std::vector<ArgumentBits> Export::drawHostile(Random& random, int count, int rarity) const {
    std::vector<ArgumentBits> elements = draw(family->usual, random, count);
    for (ArgumentBits& element : elements) {
        // A rarity of 1 replaces each element, and 0 would divide by zero.
        if (random() % rarity != 0) continue;
        const int parts = shape().argumentParts();
        const bool keepsRegion = random() % 3 == 0;
        element = family->regions[random() % family->regions.size()](random, precision, parts);
        for (int i = 0; i < parts && !keepsRegion; ++i) {
            // A lone part is always overwritten here, but of several about a third keep their
            // region's value, which mixes hostile and ordinary parts.
            if (parts == 1 || random() % 3 != 0) element[i] = hostilePart(random, precision);
        }
    }
    return elements;
}

Rows::Rows(const char* area, std::initializer_list<Family> families) {
    for (const Family& family : families) rows().push_back({family, area});
}

const std::vector<Export>& allExports() {
    static const auto exports = [] {
        std::vector<Export> all;
        for (const Family& family : rows()) addExports(family, all);
        // Sorting by area hides the construction order of the files, and stability keeps the rows
        // within an area as written.
        std::ranges::stable_sort(all, {}, [](const Export& function) { return std::string_view(areaOf(function)); });
        return all;
    }();
    return exports;
}

// The cast holds only for exports whose family is stored in rows(), as each family there is the
// base of a Row.
const char* areaOf(const Export& function) { return static_cast<const Row*>(function.family)->area; }

std::vector<const Export*> exportsMatching(const std::string& pattern) {
    // The group makes the prefix apply to all alternatives. The end stays open, so "Mul" also
    // finds MulByConj.
    auto found = exportsWith(std::regex("^qvxs(?:" + pattern + ")"));
    if (found.empty()) throw std::invalid_argument("no export matches " + pattern);
    return found;
}

std::vector<const Export*> selectedExports() {
    const char* const selection = std::getenv("QVX_EXPORTS");
    // An empty expression is found in all names. Unlike exportsMatching, this may return an empty
    // list.
    return exportsWith(std::regex(selection == nullptr ? "" : selection));
}

}  // namespace qvx::test
