#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

class TargetObject;

/// A warning that hovers over an explosive enemy until it goes off.
class BlastingPromptCtrl : public engine::Component {
 public:
  /// Follows the target, and shows itself a moment later.
  void OnInit(engine::Ref<TargetObject> targetObj);
  void OnPlayTipAni();
  void OnExplode();
  void HideUntilShown() { goRoot->SetActive(false); }

 private:
  ENGINE_COMPONENT(BlastingPromptCtrl, mAni, goRoot);

  void OnFrame() override;

  engine::Ref<engine::ClipPlayer> mAni;
  engine::Ref<engine::SceneObject> blastTrans;
  bool isEnter = false;
  engine::Ref<engine::SceneObject> goRoot;
};
