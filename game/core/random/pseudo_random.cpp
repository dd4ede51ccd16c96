/*
 * Shares one generator and turns its draws into chance tests and random bytes.
 */
#include "game/core/random/pseudo_random.h"

PseudoRandom& PseudoRandom::getInstance() {
  static PseudoRandom instance;
  return instance;
}

bool PseudoRandom::happen(float withInOne) {
  if (withInOne <= 0) return false;
  // 0.25 becomes 250, which the draws 0 to 250 satisfy.
  return withInOne >= 1 || happen(static_cast<int>(withInOne * THOUSAND));
}

std::string PseudoRandom::generateRandom(int bytecount) {
  std::string bytes(bytecount, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.NextBits());
  return bytes;
}
