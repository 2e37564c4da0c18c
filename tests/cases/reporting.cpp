#include "harness/cases.h"

namespace qvx::test {
namespace {

// These kernels do no x87 arithmetic of their own, so every x87 flag is the report's.
TEST(Reporting, RaisesOnlyTheFlagsOfItsWarning) {
    const Export& exp = exportNamed("Exp_64f_A53");
    EXPECT_EQ(evaluateValues(exp, {{1}}).state.x87Flags, 0);
    EXPECT_EQ(evaluateValues(exp, {{1000}}).state.x87Flags, overflowFlag | inexactFlag);
    EXPECT_EQ(evaluateValues(exp, {{-1000}}).state.x87Flags, underflowFlag | inexactFlag);

    const Export& ln = exportNamed("Ln_64f_A53");
    EXPECT_EQ(evaluateValues(ln, {{2}}).state.x87Flags, 0);
    EXPECT_EQ(evaluateValues(ln, {{0}}).state.x87Flags, divideByZeroFlag);
    EXPECT_EQ(evaluateValues(ln, {{-1}}).state.x87Flags, invalidFlag);
}

}  // namespace
}  // namespace qvx::test
