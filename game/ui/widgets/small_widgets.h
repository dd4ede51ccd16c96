#pragma once

#include "engine/scene/component.h"
#include "engine/widget/pointer.h"

/// A view that is simply switched on and off.
class ViewBase : public engine::Component {
 public:
  virtual void Show() { Object().SetActive(true); }
  virtual void Hide() { Object().SetActive(false); }

 private:
  ENGINE_COMPONENT(ViewBase);
};

/// Marks a weapon that is on display.
class WeaponShow : public engine::Component {
  ENGINE_COMPONENT(WeaponShow);
};

/// Shows an object for as long as its button is held.
class ButtonTouchHandler : public engine::Component, public engine::PressHandler {
 public:
  void OnPointerDown(const engine::PointerEvent&) override { go->SetActive(true); }
  void OnPointerUp(const engine::PointerEvent&) override { go->SetActive(false); }

 private:
  ENGINE_COMPONENT(ButtonTouchHandler, go);

  engine::Ref<engine::SceneObject> go;
};

/// Writes a row of the language table into its object's text, once.
class AutoLanguageHandle : public engine::Component {
  ENGINE_COMPONENT(AutoLanguageHandle, languageID);

  void OnFirstFrame() override;

  int languageID = 60006;
};

/// One room in the list of a room battle.
class UIRoom : public engine::Component {
 public:
  void LeaveRoom() { inRoom->SetActive(true); }
  void SetRoomTypeInfo() { inRoom->SetActive(true); }

 private:
  ENGINE_COMPONENT(UIRoom, inRoom);

  engine::Ref<engine::SceneObject> inRoom;
};

/// The list of a room battle's rooms.
class UIRoomManager : public engine::Component {
 public:
  std::vector<engine::Ref<UIRoom>> allRooms;

 private:
  ENGINE_COMPONENT(UIRoomManager, allRooms);
};
