#pragma once
// Frame times in a fixed number of buckets, each 2% wider than the one before, from a
// microsecond to ten seconds: the mean is exact, the percentiles within 2%, and the memory is
// the same after a minute or a week of play.
#include <array>
#include <cstdint>

class FrameTimeHistogram {
 public:
  void Add(double ms);
  uint64_t count() const { return count_; }
  double MeanMs() const { return count_ ? sum_ / static_cast<double>(count_) : 0; }
  // The upper edge of the bucket that holds the fraction q (0 to 1) of the frames; 0 when empty.
  double PercentileMs(double q) const;

  static constexpr double kLowestMs = 0.001;
  static constexpr double kGrowth = 1.02;
  static constexpr int kBuckets = 815;  // 0.001 * 1.02^815 is past 10,000 ms

 private:
  std::array<uint64_t, kBuckets> buckets_{};
  uint64_t count_ = 0;
  double sum_ = 0;
};
