#include <fstream>

#include "engine/synth/synth.h"

namespace engine::synth {
namespace {

// WAV is little-endian whatever the machine, so every field is written byte by byte.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
}

}  // namespace

bool writeWav(const std::filesystem::path& file, const Pcm& pcm) {
  if (pcm.sampleRate <= 0 || pcm.channels <= 0 || pcm.channels > 8) return false;
  if (pcm.samples.size() > 0x7fffffffu / 2 - 64) return false;
  const auto channels = static_cast<std::uint32_t>(pcm.channels);
  const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write("RIFF", 4);
  put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);  // the size of the format block
  put(out, 1, 2);   // integer PCM
  put(out, channels, 2);
  put(out, rate, 4);
  put(out, rate * channels * 2, 4);  // bytes per second
  put(out, channels * 2, 2);         // bytes per frame
  put(out, 16, 2);                   // bits per sample
  out.write("data", 4);
  put(out, dataBytes, 4);
  for (std::int16_t sample : pcm.samples) put(out, static_cast<std::uint16_t>(sample), 2);
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace engine::synth
