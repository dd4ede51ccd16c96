#pragma once

#include "engine/asset/data.h"

namespace engine {

/// A document from one file, as CBOR.
std::string PackDocument(const Data& document);
/// Throws `ContentError` on bytes that are no packed document.
Data UnpackDocument(std::string_view bytes);

}  // namespace engine
