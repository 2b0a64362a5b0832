#pragma once

// Running count, sum and sum of squares of a series; values that are not numbers are skipped.

namespace ventaro {

class RollingVariance {
public:
    void push(double value);
    void reset() { *this = RollingVariance(); }

    int count() const { return count_; }
    double mean() const { return accumulator_ / count_; }
    // Population variance; not a number while empty.
    double variance() const;

private:
    int count_ = 0;
    double accumulator_ = 0;
    double squareAccumulator_ = 0;
};

}  // namespace ventaro
