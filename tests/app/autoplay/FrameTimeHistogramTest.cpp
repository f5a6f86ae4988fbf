/*
 * Holds the frame-time histogram to its bounds: percentiles may overshoot by at most one growth
 * factor, the mean not at all, and values off the scale are still counted.
 */
#include "app/autoplay/FrameTimeHistogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FrameTimeHistogramTest, PercentilesAreWithinABucketAndTheMeanIsExact) {
  FrameTimeHistogram h;
  EXPECT_EQ(h.PercentileMs(0.99), 0);
  // 1 to 1000 ms, one frame each: the 99th percentile is 990 ms.
  double sum = 0;
  // Descending input, so a percentile that leaned on arrival order would fail.
  for (int ms = 1000; ms >= 1; --ms) {
    h.Add(ms);
    sum += ms;
  }
  EXPECT_DOUBLE_EQ(h.MeanMs(), sum / 1000);
  const struct {
    double q, exact;
  } cases[] = {{0.99, 990}, {0.5, 500}, {0.01, 10}, {1.0, 1000}};
  for (const auto& c : cases) {
    EXPECT_GE(h.PercentileMs(c.q), c.exact) << c.q;
    EXPECT_LE(h.PercentileMs(c.q), c.exact * FrameTimeHistogram::kGrowth) << c.q;
  }
}

TEST(FrameTimeHistogramTest, ValuesOutsideTheRangeLandInTheEndBuckets) {
  FrameTimeHistogram h;
  h.Add(std::numeric_limits<double>::quiet_NaN());
  h.Add(-5);
  h.Add(0);
  EXPECT_LE(h.PercentileMs(1.0), FrameTimeHistogram::kLowestMs);
  h.Add(1e9);
  EXPECT_GE(h.PercentileMs(1.0), 10000);
  EXPECT_EQ(h.count(), 4u);
  // One NaN reaching the sum would turn the whole mean into NaN.
  EXPECT_TRUE(std::isfinite(h.MeanMs()));
}
