#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

namespace corvane {
struct WeaponDefine;
}

namespace engine {
class Button;
class ClipPlayer;
class Image;
class ObjectTemplate;
class Sprite;
class Text;
}  // namespace engine

class CountdownSettlement;
class ScrollView3DUtil;
class UnlockHost;

/// What the bar offers for the weapon of a page.
struct UnlockOffer {
  /// Leads on: the weapon is owned, cannot be afforded here, or is earned by adverts.
  bool arrow = false;
  bool price = false;
  bool advert = false;
  /// For an advert weapon, the adverts watched towards its price.
  int advertsShown = 0;

  /// `balance` is in the weapon's currency. Buying needs more than the price.
  static UnlockOffer For(const corvane::WeaponDefine& weapon, bool owned, int balance, int advertViews);
};

/// The bar beneath the carousel: page arrows and dots, the weapon's name, and its price or the arrow that leads on.
class WeaponUnlockInfo3D : public engine::Component {
 public:
  void Init(engine::Ref<ScrollView3DUtil> pager);
  void PlayEnterAni();
  void SetWeaponInfo(int index);
  void OnPageChanged(int index);
  void SetWeaponRotate(int index);
  /// Charges the weapon's price, unless it is owned already, and shows its page again.
  void OnclickPurchase();
  void OnUnlockWeapon();
  void OnPurchaseClose();

  /// The carousel's weapons in page order.
  std::vector<int> weaponID;
  /// The loaded models, by their place in the carousel.
  std::map<int, engine::Ref<engine::SceneObject>> dicWeaponModel;
  engine::Ref<engine::Component> winorlose;
  int CurrentPage() const { return currentPage; }

 private:
  ENGINE_COMPONENT(WeaponUnlockInfo3D, weaponName, btn_left, btn_right, btn_img_left, btn_img_right, currencyImg, coins,
                   diamonds, ads, price, pointParent, btnPurchase, go_Arrow, go_Price, ani, prefabPoint, weaponBg,
                   go_Ad, ad_text);

  void OnDestroy() override;
  void OnBuy();
  void ShowArrows(int index);
  static void EnableArrow(engine::Button& button, engine::Image& image, bool enabled);

  engine::Ref<engine::Text> weaponName, price, ad_text;
  engine::Ref<engine::Button> btn_left, btn_right, btnPurchase;
  engine::Ref<engine::Image> btn_img_left, btn_img_right, currencyImg;
  engine::Asset<engine::Sprite> coins, diamonds, ads;
  engine::Ref<engine::SceneObject> pointParent, go_Arrow, go_Price, weaponBg, go_Ad;
  std::vector<engine::Ref<engine::SceneObject>> points;
  engine::Ref<ScrollView3DUtil> scrollView3D;
  int currCoins = 0, currdiamons = 0;
  const corvane::WeaponDefine* currWeapon = nullptr;
  engine::Ref<engine::ClipPlayer> ani;
  engine::Asset<engine::ObjectTemplate> prefabPoint;
  int preWeaponIndex = 0;
  int currentPage = 0;
};

/// Shows what a won level unlocks: a carousel of the weapon models with their prices, or an amount of currency that
/// the countdown settlement counts and pays.
class UnlockPanel3D : public engine::Component {
 public:
  static constexpr std::string_view kCarousel = "UnPack/ItemDisplayedContent";
  static constexpr std::string_view kModels = "Weapon/WeaponPrefabUnlock/";

  void BatchActive(std::vector<int> weaponIds);
  void PopupAni();
  void RewardCurrency(int dollars, int diamonds);
  void SetscrollView3DActive(bool able);

  engine::Ref<engine::Component> winOrLose;

 private:
  ENGINE_COMPONENT(UnlockPanel3D, go_Currency, countDownSettle, box, clearanceDistance, weaponUnlockInfo);

  void OnDestroy() override;
  void SetWeaponState(const std::vector<int>& ids);
  engine::Ref<engine::SceneObject> CreatWeapons(int id);

  engine::Ref<engine::SceneObject> go_Currency, box;
  engine::Ref<CountdownSettlement> countDownSettle;
  engine::Ref<ScrollView3DUtil> scrollView3D;
  /// Between the models, and so the width of a page.
  float clearanceDistance = 50;
  engine::Ref<WeaponUnlockInfo3D> weaponUnlockInfo;
};

/// Orders in which weapons may be shown.
struct WeaponShowContrl {
  static inline const std::vector<int> rifleShowOrder = {1, 11, 14, 7, 31, 16, 17, 22, 32, 21, 33, 34, 30, 39};
  static inline const std::vector<int> ShotGunShowOrder = {23, 27, 2, 28, 37, 25, 24, 36, 38, 29, 26};
};

/// The win panel that holds an unlock panel, if it is one.
UnlockHost* HostOf(const engine::Ref<engine::Component>& holder);
