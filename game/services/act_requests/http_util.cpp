/*
 * Turns UTF-8 text into percent-encoded text, and splits an address into its base and its raw
 * key-value pairs. Encoding converts the bytes to UTF-16 and sends each unit through
 * `UrlEncodeChar`, which appends to one growing string. Parsing cuts at the first question mark
 * and hands the rest to `ParseParameter`.
 */
#include "game/services/act_requests/http_util.h"

#include <locale>
#include <regex>

namespace Qel::Network {
namespace {

constexpr char16_t kLastAscii = 127;
constexpr char16_t kLastByte = 255;

std::u16string ToUtf16(std::string_view text) {
  const auto& codec = std::use_facet<std::codecvt<char16_t, char8_t, std::mbstate_t>>(std::locale::classic());
  const std::u8string bytes(text.begin(), text.end());
  // UTF-8 needs at least one byte for each UTF-16 unit, so the byte count is room enough: a
  // four-byte character gives two units.
  std::u16string units(bytes.size(), 0);
  std::mbstate_t state{};
  const char8_t* read = nullptr;
  char16_t* written = nullptr;
  if (codec.in(state, bytes.data(), bytes.data() + bytes.size(), read, units.data(), units.data() + units.size(),
               written) != std::codecvt_base::ok) {
    throw std::invalid_argument("The text is not UTF-8");
  }
  units.resize(written - units.data());
  return units;
}

// The highest digit comes first: 0xe9 with 4 digits is shifted by 12, 8, 4 and 0 and gives "00e9".
std::string Hex(char16_t unit, int digits) {
  std::string text;
  while (digits-- > 0) text += HttpUtil::hexChars[(unit >> (4 * digits)) & 0xf];
  return text;
}

bool StaysAsItIs(char c) {
  return std::isalnum(c, std::locale::classic()) || HttpUtil::notEncoded.find(c) != std::string_view::npos;
}

}  // namespace

std::string HttpUtil::UrlEncodeUnicode(std::string_view text) {
  std::string encoded;
  for (const char16_t unit : ToUtf16(text)) UrlEncodeChar(unit, encoded, true);
  return encoded;
}

std::vector<uint8_t> HttpUtil::UrlEncodeUnicodeToBytes(std::string_view text) {
  const std::string encoded = UrlEncodeUnicode(text);
  return {encoded.begin(), encoded.end()};
}

void HttpUtil::UrlEncodeChar(char16_t c, std::string& stream, bool isUnicode) {
  if (c > kLastByte && !isUnicode) throw std::out_of_range("c must be less than 256");
  if (c > kLastAscii) {
    // U+00E9 becomes "%u00e9" with `isUnicode` and "%e9" without.
    stream += isUnicode ? "%u" + Hex(c, 4) : "%" + Hex(c, 2);
  } else if (StaysAsItIs(static_cast<char>(c))) {
    stream += static_cast<char>(c);
  } else {
    stream += c == ' ' ? "+" : "%" + Hex(c, 2);
  }
}

void HttpUtil::ParseUrl(std::string_view url, std::string& base, Pairs& pairs) {
  const size_t mark = url.find('?');
  base = url.substr(0, mark);
  ParseParameter(mark == std::string_view::npos ? "" : url.substr(mark + 1), pairs);
}

void HttpUtil::ParseParameter(std::string_view text, Pairs& pairs) {
  // A value needs at least one character, so "a=&b=2" yields only b. The ampersand after a value
  // is consumed with it, so the leading one must be optional for the next pair to match.
  static const std::regex kPair(R"((^|&)?(\w+)=([^&]+)(&|$)?)");
  pairs.clear();
  for (std::cregex_iterator match(text.data(), text.data() + text.size(), kPair), end; match != end; ++match) {
    pairs.emplace_back(match->str(2), match->str(3));
  }
}

}  // namespace Qel::Network
