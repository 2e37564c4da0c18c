#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "harness/dll/image.h"

namespace qvx::test {
namespace {

TEST(DllFile, ExportsTheCatalogueAndTheVersionQueryAndImportsNothing) {
    auto others = dll().exports;
    for (const Export& function : allExports()) EXPECT_EQ(others.erase(function.name), 1) << function.name;
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others.begin()->first, "qvxenGetLibVersion");
    EXPECT_FALSE(dll().importsSomething);
}

TEST(DllFile, HasNoWritableData) {
    // The linker marks these two writable whatever is in them.
    for (const auto& [name, size, writable] : dll().sections) {
        EXPECT_TRUE(!writable || name == ".idata" || name == ".rsrc") << name << " of " << size << " bytes";
    }
}

TEST(DllFile, CarriesTheVersionResource) {
    const auto holds = [](std::u16string_view words) {
        const std::string_view bytes(reinterpret_cast<const char*>(words.data()), 2 * words.size());
        return dll().resources.find(bytes) != std::string_view::npos;
    };
    // The signature and version of the fixed part, then the file and product versions, low halves first.
    EXPECT_TRUE(holds(std::u16string{0x04BD, 0xFEEF, 0, 1, 0, 6, 628, 167, 0, 6, 628, 167}));
    for (const char16_t* text :
         {u"InternalName", u"OriginalFilename", u"qvxeny3-6.0.dll", u"6.0 Update 2 build 167.41", u"SSE3"}) {
        EXPECT_TRUE(holds(text));
    }
}

}  // namespace
}  // namespace qvx::test
