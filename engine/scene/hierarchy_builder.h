#pragma once

#include <memory>

namespace engine {

class Data;
class SceneObject;

/// Makes the dormant objects that an expanded document describes, with their fields set and bound.
/// Throws `ContentError`.
std::shared_ptr<SceneObject> BuildHierarchy(const Data& document);

/// From now on, every component that is built is also asked to `Verify` itself.
void VerifyBuiltHierarchies();

}  // namespace engine
