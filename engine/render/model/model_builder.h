#pragma once

#include <memory>

namespace engine {

class Data;
class Mesh;

/// Merges the shapes of a model, as content/README.md describes them, into one mesh. Throws `ContentError`.
std::shared_ptr<Mesh> BuildModel(const Data& model);

}  // namespace engine
