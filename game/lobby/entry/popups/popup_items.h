#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/data/state/attribute_show_data.h"

namespace engine {
class Atlas;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// An attribute that a level recommends, marked by how the weapon in use measures up to it.
class WeaponChallengeUI_ItemUI {
 public:
  using State = AttributeWarning;
  using Sprite = engine::Asset<engine::Sprite>;

  struct Marks {
    Sprite s_SelectIcon, s_YellowIcon, s_RedIcon;
  };

  static constexpr std::string_view AttributeItemPath = "NEW_Prefabs/challenge";

  /// A pooled row under `parent` that shows `need`. `icons` has a sprite named after each attribute type.
  static WeaponChallengeUI_ItemUI Create(std::string key, engine::Ref<engine::SceneObject> parent,
                                         const AttributeShowData& need, const engine::Atlas& icons, Marks marks);

  explicit WeaponChallengeUI_ItemUI(engine::Ref<engine::SceneObject> root);

  void InitData(Sprite icon, Marks stateMarks, std::string title, bool roundsDown);
  State state() const { return s_state; }
  /// Changes the mark, and leaves the number's colour.
  void SetState(State value);
  void UpdateCount(float count, State value, std::string_view unit);
  /// Colours the number.
  void UpdateIconState(State value);

  engine::Ref<engine::SceneObject> root;

 private:
  engine::Ref<engine::Image> challengeSprite, itemSprite;
  engine::Ref<engine::Text> number, name;
  Marks marks;
  bool isFloor = false;
  State s_state = State::None;
};

/// A slot for a level item: empty, held or chosen.
class WeaponShowUI_ItemUI {
 public:
  enum class State { None, NoUse, Use };
  using Sprite = engine::Asset<engine::Sprite>;

  struct Looks {
    Sprite s_noUseBgIcon, s_addIcon, s_hasIcon, s_useBgIcon, s_selectIcon;
  };

  WeaponShowUI_ItemUI(engine::Ref<engine::SceneObject> root, engine::Action<WeaponShowUI_ItemUI&> onClick);
  WeaponShowUI_ItemUI(const WeaponShowUI_ItemUI&) = delete;
  ~WeaponShowUI_ItemUI();

  void InitData(Sprite icon, Looks stateLooks);
  State state() const { return s_state; }
  void SetState(State value);
  /// A chosen slot is no longer chosen afterwards.
  void UpdateCount(int count);

 private:
  void OnStateChange(State value);

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::Image> bgSprite, articLeSprite, itemSprite;
  engine::Ref<engine::Text> number;
  Looks looks;
  State s_state = State::None;
};
