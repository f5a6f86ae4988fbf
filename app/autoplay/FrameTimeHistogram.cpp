/*
 * Files each time by its logarithm and finds a percentile by adding up the counts from the
 * shortest bucket.
 */
#include "app/autoplay/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

void FrameTimeHistogram::Add(double ms) {
  if (!(ms >= 0)) ms = 0;  // NaN and clock steps backwards count as nothing
  int bucket = 0;
  // 1 ms gives 348.8, so bucket 349, whose upper edge is about 1.003 ms.
  if (ms > kLowestMs) bucket = static_cast<int>(std::log(ms / kLowestMs) / std::log(kGrowth)) + 1;
  ++buckets_[static_cast<size_t>(std::clamp(bucket, 0, kBuckets - 1))];
  ++count_;
  sum_ += ms;
}

double FrameTimeHistogram::PercentileMs(double q) const {
  if (count_ == 0) return 0;
  const auto wanted = static_cast<uint64_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(count_)));
  uint64_t seen = 0;
  for (int b = 0; b < kBuckets; ++b) {
    seen += buckets_[static_cast<size_t>(b)];
    // At least one frame is wanted, or q = 0 would stop at an empty bucket 0.
    if (seen >= std::max<uint64_t>(wanted, 1)) return kLowestMs * std::pow(kGrowth, b);
  }
  return kLowestMs * std::pow(kGrowth, kBuckets - 1);
}
