#pragma once

// The address sanitizer keeps freed memory aside for a while, so what is given back cannot be seen there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsHeldBack = true;
#elif defined(__has_feature)
constexpr bool kMemoryIsHeldBack = __has_feature(address_sanitizer);
#else
constexpr bool kMemoryIsHeldBack = false;
#endif
