/*
 * Measures a group of exports together for one test parameter and reports a record past its bound
 * without stopping at it.
 */
#include "harness/native/accuracy.h"

#include <gtest/gtest.h>

namespace qvx::test {
namespace {

using Accuracy = testing::TestWithParam<std::vector<const Export*>>;

TEST_P(Accuracy, IsWithinTheBound) {
    for (const ErrorRecord& record : measureAccuracy(GetParam(), testSamplesPerRegion, testSeed)) {
        EXPECT_TRUE(record.withinBounds()) << record.describe(record.tightest);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Accuracy, testing::ValuesIn(byFamilyAndPrecision(selectedExports())),
                         [](const auto& test) {
                             // Cuts "Exp_64f_A53" to "Exp_64f"; a name without "_A" stays whole,
                             // as find then returns npos.
                             return test.param[0]->name.substr(0, test.param[0]->name.find("_A"));
                         });

}  // namespace
}  // namespace qvx::test
