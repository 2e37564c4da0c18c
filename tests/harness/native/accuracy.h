// Errors against the true values.
//
// An error is relative, or in units in the last place of the true result, as the export's class says. Below the normal
// numbers the unit stays that of the smallest one. Each part of a result is measured on its own.
#pragma once

#include "harness/accuracy_calls.h"

namespace qvx::test {

// The worst that has been seen of one export.
class ErrorRecord {
public:
    struct Worst {
        double error = 0;
        double limit = 0;  // the bound that holds for that argument
        ArgumentBits arguments{};
        ResultBits results{};
    };

    explicit ErrorRecord(const Export& measured);

    // The true results are sample.exact + tails.
    void add(const ArgumentBits& arguments, const ResultBits& results, const Sample& sample,
             const std::array<long double, 2>& tails = {});
    void merge(const ErrorRecord& other);

    [[nodiscard]] bool withinBounds() const { return tightest.error <= tightest.limit; }
    // "0.52 ulp" or "2^-12.3"
    [[nodiscard]] std::string format(double error) const;
    [[nodiscard]] std::string describe(const Worst& worst) const;

    const Export* function;
    std::vector<const OwnBound*> ownBounds;
    Worst largest;
    Worst tightest;  // the nearest to its bound, or the furthest past it

private:
    void keepIfWorse(const Worst& candidate);
};

// A record for each export of a run, and what one call of makeMeasuredCalls adds to them.
std::vector<ErrorRecord> recordsOf(const std::vector<const Export*>& run);
void measureCall(const MeasuredCall& call, std::vector<ErrorRecord>& records);

// The calls of makeMeasuredCalls, made and measured.
std::vector<ErrorRecord> measureAccuracy(const std::vector<const Export*>& run, int samplesPerRegion, uint64_t seed);

}  // namespace qvx::test
