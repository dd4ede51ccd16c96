#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes are held in strings throughout.

namespace engine {

constexpr size_t kAesBlockSize = 16;

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, size_t keySize);

/// AES in CBC mode with PKCS #7 padding; the key has 16, 24 or 32 bytes. Nothing when the key or vector has a wrong
/// size or, on decrypting, the padding does not check out.
std::optional<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv);

std::string EncodeBase64(std::string_view bytes);
/// Ignores white space.
std::optional<std::string> DecodeBase64(std::string_view text);

/// From the system's secure source, so never repeatable.
std::string RandomBytes(size_t count);
/// Lower-case hexadecimal digits in groups of 8-4-4-4-12.
std::string NewGuid();

}  // namespace engine
