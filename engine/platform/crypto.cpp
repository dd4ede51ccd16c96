/*
 * Wraps OpenSSL's digests, key derivation, AES, Base64 and random source in functions that take
 * and return byte strings. Encrypting and decrypting share one routine that differs only by a
 * direction flag. Bad keys, vectors or text give an empty optional, while a failed key derivation
 * or random source throws.
 */
#include "engine/platform/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

enum class Direction { Decrypt, Encrypt };

// These two only reinterpret the string's own memory, so it must outlive the call, and a string
// written through `Out` must have its size beforehand.
const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// The key's length alone picks the variant: 16 bytes give AES-128, 24 AES-192 and 32 AES-256. Any
// other length gives null.
const EVP_CIPHER* CipherFor(std::string_view key) {
  for (const EVP_CIPHER* cipher : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
    if (EVP_CIPHER_key_length(cipher) == std::ssize(key)) return cipher;
  }
  return nullptr;
}

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
  const EVP_CIPHER* cipher = CipherFor(key);
  if (!cipher || iv.size() != kAesBlockSize) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one block beyond the input is enough: 16 plain bytes become 32.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int last = 0;
  // The update handles whole blocks and the final call the rest, placed right after them.
  // Encrypting 20 bytes writes 16 and then 16; decrypting those 32 holds the last block back,
  // checks its padding and yields 16 and then 4.
  if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction == Direction::Encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), input.size()) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &last)) {
    return std::nullopt;
  }
  output.resize(body + last);
  return output;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::string digest(EVP_MD_size(EVP_md5()), '\0');
  EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr);
  return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, size_t keySize) {
  std::string key(keySize, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), passPhrase.size(), In(salt), salt.size(), iterations, keySize,
                              Out(key))) {
    throw std::runtime_error("Cannot derive a key");
  }
  return key;
}

std::optional<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
  return RunAes(Direction::Encrypt, plain, key, iv);
}

std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv) {
  return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the terminating zero that OpenSSL
  // writes: 4 bytes need 9, of which the resize keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), bytes.size()));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Without any '=' the search gives npos, which the minimum turns into the text's end, so the
  // padding counts as 0.
  const size_t firstPad = std::min(packed.find('='), packed.size());
  const size_t padding = packed.size() - firstPad;
  // Padding may only close the text: "QQ==" passes, while "QQ=Q" fails because something other
  // than '=' follows the first one.
  if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', firstPad) != std::string::npos) {
    return std::nullopt;
  }
  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(packed), packed.size()) != std::ssize(bytes)) return std::nullopt;
  // OpenSSL decodes each '=' as zero bits and counts full groups of three, so "QQ==" yields 3
  // bytes, of which the last 2 are dropped to leave "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), count) != 1) throw std::runtime_error("The system has no random bytes to give");
  return bytes;
}

std::string NewGuid() {
  std::string bytes = RandomBytes(16);
  // The version and variant bits of a random GUID.
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
  // Sets the top two bits to 10, so that the fourth group starts with 8, 9, a or b: 0xff becomes
  // 0xbf.
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
  std::string text = ToHex(bytes);
  // Each position counts the hyphens already put in, so the order must stay ascending.
  for (const size_t at : {8, 13, 18, 23}) text.insert(at, "-");
  return text;
}

}  // namespace engine
