#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/lobby/entry/stage_wrapper_data.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

class ChallengeItem;
class GivingWeaponsPanel;

/// Counts a gift of dollars and diamonds up and pays it on the claim button, once.
class UISettle : public engine::Component {
 public:
  static constexpr std::string_view kReceivedKey = "AlreadyReceived";

  void OnSettleRewardCurrency(int dollarsGiven, int diamondsGiven);
  float PalyEnterAni();
  /// Called by the popup's clip.
  void PlayfigureAni(float length);
  void ReceiveCurrency();
  void SetCurrency(int multiple);

  engine::Ref<GivingWeaponsPanel> givingWeapon;

 private:
  ENGINE_COMPONENT(UISettle, dollarText, diamondText, clickToReceive, ani, Box, parents);

  void OnCreate() override;
  void OnDestroy() override { counting.Cancel(); }

  int dollars = 0, diamonds = 0;
  engine::Ref<engine::Text> dollarText, diamondText;
  engine::Ref<engine::Button> clickToReceive;
  engine::Ref<engine::ClipPlayer> ani;
  engine::Ref<engine::Image> Box;
  engine::Ref<engine::SceneObject> parents;
  engine::Tween counting;
  bool received = false;
};

/// A gift after certain levels: a weapon outright, or a thousand dollars, and then on to the level or the rating.
class GivingWeaponsPanel : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "UnPack/GiveGiftsPanel";
  static constexpr int kCurrencyGift = 1000;

  enum class Gift { None, FreeWeapon, Weapon, Currency };
  struct Offer {
    Gift gift = Gift::None;
    int weaponID = 0;
  };
  /// What is due before `level`: when the result panel moves on to it, or at its rating step.
  static Offer OfferFor(int level, bool ratingStep);
  /// Opens the panel for what is due, or gives null when nothing is.
  static engine::Ref<GivingWeaponsPanel> OpenIfDue(int level, bool ratingStep,
                                                   engine::Ref<ChallengeItem> cell = nullptr);

  void OnGiveCurrency();
  void OnGiveWeapon(int id, bool isFree);
  void OnClickGift();
  void OnClickWeapon();
  void OnClickOnIOS();
  /// Leads on to the level.
  void DoJob();
  void OnChoise(int levelID);
  static void UseWeapon(int id);
  void SetTheLanguage();
  StartWorker worker() const;

  int weaponID = 0;
  engine::Ref<ChallengeItem> item;
  int level = 0;
  bool isWeapon = true;
  bool isPureFree = false;

 private:
  ENGINE_COMPONENT(GivingWeaponsPanel, mText, btn, ani, rewardName, currlevel, img_box, img_weapon, go_panel, settle,
                   gun, weapon_16, weapon_2);

  void OnCreate() override;
  void OnFirstFrame() override;

  engine::Ref<engine::Text> mText, rewardName;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::ClipPlayer> ani;
  engine::Ref<engine::SceneObject> currlevel, img_box, img_weapon, go_panel;
  engine::Ref<UISettle> settle;
  engine::Ref<engine::Image> gun;
  engine::Asset<engine::Sprite> weapon_16, weapon_2;
  bool claimed = false;
};
