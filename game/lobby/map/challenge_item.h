#pragma once

#include <string>

#include "engine/asset/resource.h"
#include "engine/scene/component.h"
#include "engine/widget/pointer.h"
#include "game/lobby/entry/stage_wrapper_data.h"

namespace corvane {
struct LevelDefine;
}

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

class CurrencyAniCtrl;

/// One level's button on a map. Cells are reused, so all that one shows follows from the last call that set it up.
class ChallengeItem : public engine::Component, public engine::PressHandler {
 public:
  static constexpr std::string_view kTemplate = "UnPack/MapItem";

  /// Starts making the icon of a level on another thread: a hunt's icon is drawn from its animal, which holds up the
  /// frame that first shows it by some 10 ms.
  static void PrepareIcon(int levelID);
  void ConfigureCellData(std::shared_ptr<StageWrapperData> wData, engine::Ref<CurrencyAniCtrl> currencyAni);
  /// Shows a hunt, on a cell that has no stage record and is always open.
  void UpdateLevelItem(int levelID);
  void OnClick();
  /// Opens the panel through which `m_LevelID` is entered.
  void OnLevelEnter();

  void OnPointerDown(const engine::PointerEvent& event) override { ShowPressed(true); }
  void OnPointerUp(const engine::PointerEvent& event) override { ShowPressed(false); }

  /// The level whose stars or crown stay hidden until the return from its battle reveals them; 0 for none.
  static inline int unrevealedLevel = 0;

  /// Of the stage record's level.
  int id = 0;
  /// The level that a tap enters.
  int m_LevelID = 0;
  /// Where awarded currency flies from.
  engine::Ref<engine::SceneObject> startPos;
  engine::Ref<engine::SceneObject> go_Common, go_Animal;

 private:
  ENGINE_COMPONENT(ChallengeItem, text_Common, text_Time, text_time_open, btn, bg_Common, bg_Time, Medal, startPos,
                   OnClicklight, btn_Pass, btn_curr, btn_later, btn_Pass_time, btn_curr_time, btn_later_time,
                   weapon_common, weapon_common_black, weapon_sprayer, weapon_sprayer_black, levelInfoImg, go_Common,
                   go_Time, go_Gun, go_Animal, gun_normal, gun_gray, ani, levelIcon, btn_PassAnimal, btn_FailAnimal,
                   btn_laterAnimal, mapItemBG, iconImage, levelIDText);

  using Picture = engine::Asset<engine::Sprite>;
  enum class Standing { Passed, Current, Closed };

  void ShowLook(const engine::Ref<engine::SceneObject>& look);
  void ShowGunStage(int stageInsertIndex);
  void ShowHunt(const corvane::LevelDefine& level);
  void GuardHunt(const corvane::LevelDefine& level);
  void ShowTimedLevel(const corvane::LevelDefine& level, Standing standing);
  void ShowCommonLevel(const corvane::LevelDefine& level, Standing standing);
  /// The badge of the level's kind of weapon.
  void SetLevelType(const corvane::LevelDefine& level, bool closed);
  void ShowMedal(bool hidden);
  void ShowStanding(Standing standing);
  void FlyInPendingCurrency(engine::Ref<CurrencyAniCtrl> currencyAni);
  void Refuse(std::string tip);
  void ShowPressed(bool pressed);

  engine::Ref<engine::SceneObject> btn;
  engine::Ref<engine::Image> OnClicklight;
  engine::Ref<engine::ClipPlayer> ani;
  // A normal level.
  engine::Ref<engine::Text> text_Common;
  engine::Ref<engine::Image> bg_Common, levelIcon, levelInfoImg;
  engine::Ref<engine::SceneObject> Medal;
  Picture btn_Pass, btn_curr, btn_later;
  Picture weapon_common, weapon_common_black, weapon_sprayer, weapon_sprayer_black;
  // A timed level.
  engine::Ref<engine::SceneObject> go_Time;
  engine::Ref<engine::Text> text_Time, text_time_open;
  engine::Ref<engine::Image> bg_Time;
  Picture btn_Pass_time, btn_curr_time, btn_later_time;
  // A gun stage.
  engine::Ref<engine::SceneObject> go_Gun, gun_normal, gun_gray;
  // A hunt.
  engine::Ref<engine::Image> mapItemBG, iconImage;
  engine::Ref<engine::Text> levelIDText;
  Picture btn_PassAnimal, btn_FailAnimal, btn_laterAnimal;

  bool m_isCanClick = true;
  std::string m_unlockTipContent;
};
