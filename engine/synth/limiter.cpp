#include "engine/synth/limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace engine::synth {

void removeDc(std::span<float> samples, int sampleRate, bool loop) {
  if (samples.empty()) return;
  const double pole = std::exp(-6.283185307179586 * 20.0 / sampleRate);
  double previousIn = loop ? samples.back() : 0.0;
  double previousOut = 0.0;
  auto pass = [&](bool write) {
    for (float& sample : samples) {
      double out = sample - previousIn + pole * previousOut;
      previousIn = sample;
      previousOut = out;
      if (write) sample = static_cast<float>(out);
    }
  };
  if (loop) pass(false);
  pass(true);
}

void limit(std::span<float> samples, float ceiling, int sampleRate) {
  const std::size_t n = samples.size();
  if (n == 0) return;
  const auto window = static_cast<std::size_t>(std::max(1L, std::lround(0.003 * sampleRate)));
  const double letGo = 1.0 - std::exp(-1.0 / (0.08 * sampleRate));

  // The gain each sample needs on its own.
  std::vector<double> need(n);
  for (std::size_t i = 0; i < n; ++i) {
    double peak = std::abs(samples[i]);
    need[i] = peak > ceiling ? ceiling / peak : 1.0;
  }
  // The least gain needed over the window ahead, then let go slowly: never above `need`.
  std::vector<double> gain(n);
  std::deque<std::size_t> lows;  // indices whose `need` rises from front to back
  std::size_t next = 0;
  double held = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    for (; next < std::min(n, i + window); ++next) {
      while (!lows.empty() && need[lows.back()] >= need[next]) lows.pop_back();
      lows.push_back(next);
    }
    while (lows.front() < i) lows.pop_front();
    double low = need[lows.front()];
    held = low < held ? low : held + (low - held) * letGo;
    gain[i] = held;
  }
  // Averaging over the same window turns the steps into ramps. Each average covers only gains
  // that were already low enough for the sample it lands on, so no peak gets through.
  double sum = gain[0] * static_cast<double>(window);
  for (std::size_t i = 0; i < n; ++i) {
    sum += gain[i] - (i >= window ? gain[i - window] : gain[0]);
    double g = std::min(1.0, sum / static_cast<double>(window));
    samples[i] = std::clamp(static_cast<float>(samples[i] * g), -ceiling, ceiling);
  }
}

void fadeEnds(std::span<float> samples, int sampleRate) {
  const std::size_t in = std::min(samples.size() / 2, static_cast<std::size_t>(0.002 * sampleRate));
  const std::size_t out = std::min(samples.size() / 2, static_cast<std::size_t>(0.01 * sampleRate));
  for (std::size_t i = 0; i < in; ++i) {
    samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  }
  for (std::size_t i = 0; i < out; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

}  // namespace engine::synth
