#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qel::Network {

/// Encodes and takes apart addresses.
class HttpUtil {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::string_view hexChars = "0123456789abcdef";
  static constexpr std::string_view notEncoded = "!'()*-._";

  /// Each UTF-16 unit beyond ASCII becomes "%u" and four digits. Throws when the text is not UTF-8.
  static std::string UrlEncodeUnicode(std::string_view text);
  static std::vector<uint8_t> UrlEncodeUnicodeToBytes(std::string_view text);
  /// Throws for a unit above 255 unless `isUnicode`.
  static void UrlEncodeChar(char16_t c, std::string& stream, bool isUnicode);

  /// The values are not decoded.
  static void ParseUrl(std::string_view url, std::string& base, Pairs& pairs);
  static void ParseParameter(std::string_view text, Pairs& pairs);
};

}  // namespace Qel::Network
