/*
 * Keeps four words of state, which `NextUInt` advances by one step; the other draws are cut or
 * scaled from its result.
 */
#include "game/core/random/net_random.h"

#include <stdexcept>

#include "engine/base/random.h"

namespace {

constexpr double REAL_UNIT_INT = 0x1p-31;
constexpr double REAL_UNIT_UINT = 0x1p-32;
// With these fixed words the state is never all zero after seeding, even with seed 0. From an
// all-zero state xorshift yields only zeros.
constexpr uint32_t Y = 842502087, Z = 3579807591, W = 273326509;

}  // namespace

NetRandom& NetRandom::Instance() {
  static NetRandom instance;
  return instance;
}

NetRandom::NetRandom() : NetRandom(engine::Random::FreshSeed()) {}

void NetRandom::Reinitialise(int seed) {
  x = static_cast<uint32_t>(seed);
  y = Y;
  z = Z;
  w = W;
}

uint32_t NetRandom::NextUInt() {
  const uint32_t t = x ^ (x << 11);
  x = y;
  y = z;
  z = w;
  return w ^= (w >> 19) ^ t ^ (t >> 8);
}

int NetRandom::Next() {
  int value = NextInt();
  while (value == INT32_MAX) value = NextInt();
  return value;
}

int NetRandom::Next(int upperBound) {
  if (upperBound < 0) throw std::out_of_range("upperBound must be >=0");
  return Next(0, upperBound);
}

int NetRandom::Next(int lowerBound, int upperBound) {
  if (upperBound < lowerBound) throw std::out_of_range("upperBound must be >=lowerBound");
  const int64_t range = int64_t{upperBound} - lowerBound;
  // Beyond `INT32_MAX` a 31-bit fraction has fewer steps than the range has values, so a full
  // 32-bit draw is used.
  const double fraction = range <= INT32_MAX ? NextDouble() : REAL_UNIT_UINT * NextUInt();
  return static_cast<int>(lowerBound + static_cast<int64_t>(fraction * static_cast<double>(range)));
}

double NetRandom::NextDouble() { return REAL_UNIT_INT * NextInt(); }

void NetRandom::NextBytes(std::span<uint8_t> buffer) {
  uint32_t bits = 0;
  for (size_t i = 0; i < buffer.size(); ++i) {
    // A new word is drawn every four bytes and used low byte first, so five bytes take two draws.
    bits = i % sizeof bits == 0 ? NextUInt() : bits >> 8;
    buffer[i] = static_cast<uint8_t>(bits);
  }
}

bool NetRandom::NextBool() {
  // One draw serves 32 calls, from the top bit down.
  if (bitMask == 1) {
    bitBuffer = NextUInt();
    bitMask = 1u << 31;
  } else {
    bitMask >>= 1;
  }
  return (bitBuffer & bitMask) == 0;
}
