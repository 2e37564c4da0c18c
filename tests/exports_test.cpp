/*
 * Checks the names and addresses of the exports without computing anything with them. The header's
 * declarations are compared with the catalogue, then each catalogued name is looked up to see
 * which names lead to one address. The version query is called directly, as it has no place in the
 * catalogue.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "harness/library.h"

namespace qvx::test {
namespace {

TEST(Exports, TheHeaderAndTheCatalogueHaveTheSameNames) {
    // A multiset, so that a name declared twice shows as a difference.
    std::multiset<std::string> declared;
    std::ifstream header(QVX_HEADER_FILE);
    const std::regex declaration(R"(^QVX_API .* QVX_CALL (\w+)\()");
    std::smatch match;
    for (std::string line; std::getline(header, line);) {
        if (std::regex_search(line, match, declaration)) declared.insert(match[1]);
    }

    std::multiset<std::string> catalogued{"qvxenGetLibVersion"};
    for (const Export& function : allExports()) catalogued.insert(function.name);
    EXPECT_EQ(declared, catalogued);
    EXPECT_EQ(declared.size(), 385);
}

TEST(Exports, OnlyTheNamesOfASharedEntryShareAnAddress) {
    std::map<std::string, void*> addressOfEntry;
    std::map<void*, std::string> entryAtAddress;
    for (const Export& function : allExports()) {
        const bool shared = function.family->classes == Classes::SharedEntry;
        // Cuts the name at its last underscore: a_b_c becomes a_b, the entry it shares with its
        // siblings.
        const std::string entry = shared ? function.name.substr(0, function.name.rfind('_')) : function.name;
        void* const address = addressOf(function.name);
        // `emplace` leaves an existing pair alone and returns it, so every later name is compared
        // with the first one seen.
        EXPECT_EQ(addressOfEntry.emplace(entry, address).first->second, address) << function.name;
        EXPECT_EQ(entryAtAddress.emplace(address, entry).first->second, entry) << function.name;
    }
    EXPECT_EQ(entryAtAddress.size(), 324);
}

TEST(Exports, TheVersionQueryGivesOneConstantRecord) {
    // Without arguments the calling conventions are the same.
    const auto query = reinterpret_cast<const VersionRecord* (*)()>(addressOf("qvxenGetLibVersion"));
    const VersionRecord& record = *query();
    EXPECT_EQ(query(), &record);
    EXPECT_EQ(std::tuple(record.versionMajor, record.versionMinor, record.buildMajor, record.buildNumber),
              std::tuple(6, 0, 167, 628));
    EXPECT_EQ(std::string(record.processorCode, 4), std::string("y3\0\0", 4));
    EXPECT_STREQ(record.libraryName, "qvxeny3-6.0.dll");
    EXPECT_STREQ(record.versionText, "6.0 Update 2 build 167.41");
    EXPECT_STREQ(record.dateText, "Feb 23 2009");
}

}  // namespace
}  // namespace qvx::test
