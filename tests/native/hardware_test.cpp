// Behaviour of the x87 unit that the emulator does not reproduce.
#include <csignal>

#include "harness/cases.h"

namespace qvx::test {
namespace {

TEST(Arithmetic, OfTwoNaNsTheLargerWinsUnlessItIsStillSignalling) {
    const Value largerSignalling = bits(0x7F800002, 0x7FF0000000000002);
    const Value largerQuiet = bits(0x7FC00002, 0x7FF8000000000002);
    // A signalling NaN in first place comes out quieted, 0x7F800002 as 0x7FC00002, and wins as the
    // larger; in second place it loses to the quiet one.
    expectCases("(Add|Sub|Mul)_..f_", {{{quietNaN, largerQuiet}, {largerQuiet}},
                                       {{largerSignalling, quietNaN}, {largerQuiet}},
                                       {{quietNaN, largerSignalling}, {quietNaN}}});
}

TEST(Reporting, DeliversAnUnmaskedExceptionDuringTheCall) {
    const Export& exp = exportNamed("Exp_64f_A53");
    void* const address = addressOf(exp.name);
    double x = 1000;
    // EXPECT_EXIT runs this in a child process, so neither the handler nor the unmasked state
    // outlives it. The exponential of 1000 overflows binary64; status 0 means the signal came
    // before the call returned, 1 that it did not.
    const auto callUnmasked = [&] {
        std::signal(SIGFPE, [](int) { std::_Exit(0); });
        FpState{.x87Control = 0x027F & ~overflowFlag}.load();
        call(exp, address, {{&x}, {&x}, 1});
        std::_Exit(1);
    };
    EXPECT_EXIT(callUnmasked(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qvx::test
