// Synthesises the card sound: the papery snap of a card laid on the table.
// A burst of noise through a band-pass (the rustle) over a faint low knock (the
// card meeting the cloth), a 2 ms attack and a quick exponential decay, written
// as a 16-bit mono PCM WAVE file.
//
// usage: quen_card_sound OUTPUT.wav
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kLength = 0.105;  // seconds
constexpr double kAttack = 0.002;
constexpr double kDecay = 0.016;  // time constant: about -60 dB by 110 ms
constexpr double kPeak = 0.70;    // about -3 dB full scale

// A fixed generator so every build makes the same file.
struct Noise {
  uint32_t state = 0x1234567u;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1 << 24) * 2.0 - 1.0;
  }
};

// Second-order band-pass (constant peak gain), direct form I.
struct BandPass {
  double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(double centre, double q) {
    const double w = 2 * kPi * centre / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
  }
  double Step(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

double Envelope(double t) {
  const double rise = t < kAttack ? t / kAttack : 1.0;
  return rise * std::exp(-(t > kAttack ? t - kAttack : 0) / kDecay);
}

std::vector<double> Synthesise() {
  Noise noise;
  BandPass rustle(3200, 0.9), crisp(6500, 1.4);
  const int count = static_cast<int>(kLength * kRate);
  std::vector<double> samples(count);
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate, n = noise.Next();
    const double paper = rustle.Step(n) + 0.35 * crisp.Step(n);
    const double knock = 0.45 * std::sin(2 * kPi * 190 * t) * std::exp(-t / 0.009);
    const double fadeOut = i > count - 110 ? (count - i) / 110.0 : 1.0;  // the last 5 ms end at silence
    samples[i] = (paper * Envelope(t) + knock * (t < kAttack ? t / kAttack : 1.0)) * fadeOut;
  }
  double peak = 0;
  for (double s : samples) peak = std::fmax(peak, std::fabs(s));
  for (double& s : samples) s *= kPeak / peak;
  return samples;
}

void Put32(std::FILE* f, uint32_t v) {
  for (int i = 0; i < 4; ++i) std::fputc(v >> (8 * i) & 0xff, f);
}
void Put16(std::FILE* f, uint16_t v) {
  std::fputc(v & 0xff, f);
  std::fputc(v >> 8, f);
}

bool WriteWave(const char* path, const std::vector<double>& samples) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::fputs("RIFF", f);
  Put32(f, 36 + dataBytes);
  std::fputs("WAVEfmt ", f);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, kRate);
  Put32(f, kRate * 2);
  Put16(f, 2);
  Put16(f, 16);
  std::fputs("data", f);
  Put32(f, dataBytes);
  for (double s : samples) Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))));
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
    return 2;
  }
  if (!WriteWave(argv[1], Synthesise())) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
