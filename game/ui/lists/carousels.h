#pragma once

#include "engine/base/signal.h"
#include "engine/widget/pointer.h"

namespace engine {
class Button;
}

/// Moves a row of items sideways one page at a time, by steps or by a flick. The row does not follow the finger.
class Carousel : public engine::Component, public engine::DragHandler {
 public:
  enum class MoveDirection { None, Left, Right };

  /// `max` is the number of pages.
  void SetMaxIndex(int max) { MaxIndex = max - 1; }
  /// One page towards `index`, however far that is.
  void OnClickToJump(int index) { StepTowards(index, StepSeconds()); }

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  float SingleItemWidth = 0;
  int CurIndex = 0;
  int MaxIndex = 0;
  /// With the new page, once the row has arrived.
  engine::Signal<int> OnPageChange;

 protected:
  virtual engine::SceneObject& Row() const = 0;
  virtual float StepSeconds() const = 0;
  bool CanStep(int pages) const { return canMove && CurIndex + pages >= 0 && CurIndex + pages <= MaxIndex; }
  /// For a row that stands at its first page.
  void JumpFromStart(int index);
  void Arrive();

 private:
  ENGINE_COMPONENT(Carousel, SingleItemWidth, MaxIndex, DragMinValue);

  void StepTowards(int index, float seconds);

  /// The finger must move more pixels than this within one frame to flick.
  float DragMinValue = 5;
  MoveDirection direction = MoveDirection::None;
  float maxDeltaX = 0;
  bool canMove = true;
};

/// A carousel of 3D objects.
class ScrollView3DUtil : public Carousel {
 public:
  /// Ignores a page that is not there.
  void SetIndex(int index);
  void MoveLeft() { Step(-1); }
  void MoveRight() { Step(1); }

  engine::Ref<engine::SceneObject> transContent;

 private:
  ENGINE_COMPONENT(ScrollView3DUtil, transContent);

  engine::SceneObject& Row() const override { return *transContent; }
  float StepSeconds() const override { return 0.25f; }
  void Step(int pages);
};

/// A carousel of widgets with its own two buttons.
class ScrollViewListener : public Carousel {
 public:
  ScrollViewListener() { MaxIndex = 4; }

  void SetCurIndex(int index) { JumpFromStart(index); }
  void ResetPosition() { content->SetLocalPosition(originalPos); }

 private:
  ENGINE_COMPONENT(ScrollViewListener, content, btn_left, btn_right);

  void OnCreate() override { originalPos = content->LocalPosition(); }
  void OnFirstFrame() override;
  engine::SceneObject& Row() const override { return *content; }
  float StepSeconds() const override { return 0.5f; }
  void Step(int pages);

  engine::Ref<engine::SceneObject> content;
  engine::Ref<engine::Button> btn_left, btn_right;
  engine::Vec3 originalPos;
};
