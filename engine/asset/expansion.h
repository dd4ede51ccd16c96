#pragma once

#include <functional>

#include "engine/asset/data.h"

namespace engine {

/// Finds the document, as it was written, that an `extends` names; nothing when there is none.
using BaseFinder = std::function<const Data*(std::string_view path)>;

/// Works out a document's `extends`, `params`, `with`, `each` and sums (see content/README.md), and drops its `path`
/// and `kind`.
Data Expand(const Data& document, const BaseFinder& findBase);

/// One document for each path that this one answers to, through a list of paths or through `each`.
std::vector<Data> SplitByPath(const Data& document);

}  // namespace engine
