/*
 * Shares one hand among all callers: the first request spawns it, later ones move it to another
 * parent and position, and closing destroys it.
 */
#include "game/lobby/shell/finger_guide.h"

#include "engine/scene/object_template.h"

void FingerGuide::ShowGuideHand(engine::Ref<engine::SceneObject> guideParent, engine::Vec3 pos, FingerDirection dir,
                                bool isWorldPos) {
  if (s_guidObject) {
    s_guidObject->SetParent(guideParent);
  } else {
    s_guidObject = engine::Spawn("NEW_Prefabs/FingerGuide", guideParent);
  }
  if (isWorldPos) {
    s_guidObject->SetPosition(pos);
  } else {
    s_guidObject->SetLocalPosition(pos);
  }
  if (dir == FingerDirection::Left) s_guidObject->SetLocalScale({-1, 1, 1});
}

// The pointer is cleared along with the hand, so the next request spawns a new one.
void FingerGuide::CloseGuid() {
  if (const auto hand = std::exchange(s_guidObject, nullptr)) hand->Destroy();
}
