/*
 * These are thin handles on pooled objects: the constructors look up the parts once, the setters
 * restyle them, and Destroy pushes the object back to the pool. After Destroy a handle must not be
 * used again, since the pool may give the object to another owner.
 */
#include "game/lobby/track/stage_reward_track.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/ui/pools/object_pool.h"

namespace {

// Skips the call when the object is already in the wanted state.
void SetActiveIfChanged(engine::SceneObject& object, bool active) {
  if (object.IsActive() != active) object.SetActive(active);
}

}  // namespace

StageReward_Item::StageReward_Item(engine::Ref<engine::SceneObject> root) : root(root) {
  s_levelBG = root->Get<engine::Image>();
  // The object must have children named "Over" and "LevelID", as both are used without a check.
  s_overObject = root->Child("Over");
  s_levelIDText = root->Child("LevelID")->Get<engine::Text>();
}

void StageReward_Item::SetShowData(engine::Asset<engine::Sprite> sprite) {
  isOver = true;
  OpenControl(true);
  s_levelBG->sprite = std::move(sprite);
}

void StageReward_Item::SetShowData(engine::Asset<engine::Sprite> sprite, int levelID) {
  isOver = false;
  OpenControl(false);
  s_levelBG->sprite = std::move(sprite);
  s_levelIDText->text = std::to_string(levelID);
}

// Mark and number exclude each other, and both are set since a pooled object may still show its
// last use. Calling this alone leaves IsOver() unchanged.
void StageReward_Item::OpenControl(bool over) {
  SetActiveIfChanged(*s_overObject, over);
  SetActiveIfChanged(s_levelIDText->Object(), !over);
}

void StageReward_Item::Destroy() { Ludra::ObjectPool::Ensure().Push(root); }

StageReward_Line::StageReward_Line(engine::Ref<engine::SceneObject> root) : root(root) {
  s_lineTransform = root->Get<engine::RectTransform>();
  s_line_animationImage = root->Child("Line01")->Get<engine::Image>();
}

void StageReward_Line::SetLineAmount(float amount) { s_line_animationImage->fillAmount = amount; }

void StageReward_Line::SetLineShow(float zAngle, float lineLength) {
  // The length becomes the width, so at angle 0 the line runs horizontally.
  root->SetLocalEuler({0, 0, zAngle});
  s_lineTransform->SetSize({lineLength, kThickness});
}

void StageReward_Line::Destroy() { Ludra::ObjectPool::Ensure().Push(root); }
