#pragma once

namespace engine {

class SceneObject;

/// Merges the models at and below each child of `root` that share a material, tint and shadow into one model on that
/// child, so that each part draws in as few calls as it has materials and can still be shown or hidden alone. The
/// merged models are switched off; none of them may move afterwards. Returns how many draws that saves.
int CombineStaticChildren(SceneObject& root);

}  // namespace engine
