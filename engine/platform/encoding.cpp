/*
 * Converts text between encodings with a single iconv call into a buffer sized beforehand.
 */
#include "engine/platform/encoding.h"

#include <iconv.h>

namespace engine {

std::optional<std::string> Recode(std::string bytes, std::string_view from, std::string_view to) {
  constexpr size_t kMostBytesPerCharacter = 4;
  const iconv_t converter = iconv_open(std::string(to).c_str(), std::string(from).c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Allows four bytes for each input byte and four to spare, which leaves room for a byte order
  // mark: 3 bytes get 16. Unused room is cut off afterwards.
  std::string result((bytes.size() + 1) * kMostBytesPerCharacter, '\0');
  char* in = bytes.data();
  char* out = result.data();
  size_t inLeft = bytes.size(), outLeft = result.size();
  const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
  iconv_close(converter);
  result.resize(result.size() - outLeft);
  return converted ? std::optional(result) : std::nullopt;
}

}  // namespace engine
