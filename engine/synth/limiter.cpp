#include "engine/synth/limiter.h"

#include <algorithm>
#include <cmath>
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
  // The gain is worked out for the edges of short blocks and ramped in between. A ramp never
  // rises above the higher of its two ends, so it is enough that each edge suits both blocks
  // it borders.
  constexpr std::size_t kBlock = 16;
  const std::size_t n = samples.size();
  const std::size_t blocks = (n + kBlock - 1) / kBlock;
  std::vector<float> blockNeed(blocks, 1.0f);
  bool anyOver = false;
  for (std::size_t b = 0; b < blocks; ++b) {
    float loudest = 0.0f;
    for (std::size_t i = b * kBlock; i < std::min(n, (b + 1) * kBlock); ++i) {
      loudest = std::max(loudest, std::abs(samples[i]));
    }
    if (loudest > ceiling) {
      blockNeed[b] = ceiling / loudest;
      anyOver = true;
    }
  }
  if (!anyOver) return;

  // The gain each edge may have, at most: edge e starts block e and ends block e - 1.
  const std::size_t edges = blocks + 1;
  std::vector<float> need(edges, 1.0f);
  for (std::size_t e = 0; e < edges; ++e) {
    if (e < blocks) need[e] = blockNeed[e];
    if (e > 0) need[e] = std::min(need[e], blockNeed[e - 1]);
  }

  // Look about 3 ms ahead so that the gain is down before a peak arrives, let go over about
  // 80 ms so that it does not flutter, and average over the look-ahead to round the corners.
  // Each average covers only gains low enough for the edge it lands on, so no peak gets past.
  const auto window =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(0.003 * sampleRate / kBlock)));
  const double letGo = 1.0 - std::exp(-static_cast<double>(kBlock) / (0.08 * sampleRate));
  std::vector<double> held(edges);
  std::vector<float> gain(edges);
  double level = 1.0;
  for (std::size_t e = 0; e < edges; ++e) {
    float lowest = need[e];
    for (std::size_t k = e + 1; k < std::min(edges, e + window); ++k) {
      lowest = std::min(lowest, need[k]);
    }
    level = lowest < level ? lowest : level + (lowest - level) * letGo;
    held[e] = level;
    double sum = 0.0;
    for (std::size_t k = 0; k < window; ++k) sum += held[e >= k ? e - k : 0];
    gain[e] = static_cast<float>(std::min(1.0, sum / static_cast<double>(window)));
  }

  for (std::size_t b = 0; b < blocks; ++b) {
    const float from = gain[b];
    const float step = (gain[b + 1] - from) / static_cast<float>(kBlock);
    for (std::size_t i = b * kBlock, j = 0; i < std::min(n, (b + 1) * kBlock); ++i, ++j) {
      const float g = from + step * static_cast<float>(j);
      // The clamp only catches rounding: the ramp is already low enough.
      samples[i] = std::clamp(samples[i] * g, -ceiling, ceiling);
    }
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
