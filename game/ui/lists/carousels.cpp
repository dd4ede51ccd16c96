/*
 * Slides a row of items by one page per flick or button press. Both routes ask `CanStep` and end
 * in `StepTowards`, which tweens the row and closes `canMove` until `Arrive` announces the page
 * and opens it again.
 */
#include "game/ui/lists/carousels.h"

#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "game/core/sound/sound_manager.h"

ENGINE_REGISTER(Carousel, OnClickToJump);
ENGINE_REGISTER(ScrollView3DUtil, MoveLeft, MoveRight);
ENGINE_REGISTER(ScrollViewListener);

void Carousel::OnBeginDrag(const engine::PointerEvent& event) {
  direction = event.delta.x > 0 ? MoveDirection::Right : event.delta.x < 0 ? MoveDirection::Left : MoveDirection::None;
  OnDrag(event);
}

// Keeps the largest move of a single event, not the total distance, so a long slow drag is no
// flick.
void Carousel::OnDrag(const engine::PointerEvent& event) { maxDeltaX = std::max(maxDeltaX, std::abs(event.delta.x)); }

void Carousel::OnEndDrag(const engine::PointerEvent& event) {
  constexpr float kFlickSeconds = 0.5f;
  OnDrag(event);
  // The peak is reset whether or not this was a flick, so that it can't leak into the next drag.
  const bool flicked = std::exchange(maxDeltaX, 0) > DragMinValue && direction != MoveDirection::None;
  const int pages = direction == MoveDirection::Left ? 1 : -1;
  if (flicked && CanStep(pages)) StepTowards(CurIndex + pages, kFlickSeconds);
}

void Carousel::StepTowards(int index, float seconds) {
  if (index == CurIndex) return;
  const int pages = index > CurIndex ? 1 : -1;
  // The index names the destination while the row is still sliding; listeners hear of it only on
  // arrival.
  CurIndex += pages;
  canMove = false;
  engine::Tween::MoveLocalX(&Row(), Row().LocalPosition().x - SingleItemWidth * pages, seconds).Then(this, [this] {
    Arrive();
  });
}

void Carousel::JumpFromStart(int index) {
  CurIndex = index;
  // The shift is relative: with items 300 wide, page 2 moves the row 600 to the left of where it
  // stands.
  Row().SetLocalPosition(Row().LocalPosition() - engine::kRight * (SingleItemWidth * index));
}

void Carousel::Arrive() {
  OnPageChange(CurIndex);
  canMove = true;
}

void ScrollView3DUtil::SetIndex(int index) {
  if (index < 0 || index > MaxIndex) return;
  JumpFromStart(index);
  Arrive();
}

void ScrollView3DUtil::Step(int pages) {
  if (!CanStep(pages)) return;
  Qel::Sound::SoundManager::Instance().Play("SE_CHANGEWEAPON");
  OnClickToJump(CurIndex + pages);
}

void ScrollViewListener::OnFirstFrame() {
  btn_left->clicked.Add(this, [this] { Step(-1); });
  btn_right->clicked.Add(this, [this] { Step(1); });
}

void ScrollViewListener::Step(int pages) {
  if (CanStep(pages)) OnClickToJump(CurIndex + pages);
}
