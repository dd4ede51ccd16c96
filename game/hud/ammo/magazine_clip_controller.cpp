/*
 * Keeps the ammunition readout in step with the battle along two separate paths. Outside a dungeon
 * cell the text comes from the counter's own totals, which OnInit sets and which refills, rewards
 * and weapon changes then adjust. Inside a cell the figure is worked out afresh from the save
 * through DungeonStock, and bus events ask for redraws as well as direct calls. OnInit has to run
 * before shots or refills are reported, since it supplies the weapon, the record and the totals.
 */
#include "game/hud/ammo/magazine_clip_controller.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/records/battle_enums.h"
#include "game/battle/records/player_info.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_manager.h"

namespace {

using WeaponType = GlobalTypes::WeaponType;

constexpr float kDungeonIconY = -13.6f;

struct DungeonLayout {
  float iconX;
  engine::Vec3 text;
  float textSize;
};
const DungeonLayout kShotgunLayout{-25.4f, {13.7f, -8.5f, 0}, 23};
const DungeonLayout kRifleLayout{-15.6f, {13, -6.5f, 0}, 25};

bool InDungeonCell() { return Qel::Data::PlayerProxy::Instance().param.cellIndex != 0; }

std::string ClipAndReserve(int clip, int reserve) { return engine::Format("{0}/{1}", std::max(clip, 0), reserve); }

std::string ClipAlone(int clip) { return engine::Format("{0}/", std::max(clip, 0)); }

}  // namespace

ENGINE_REGISTER(MagazineClipController);

void MagazineClipController::OnCreate() {
  if (!InDungeonCell()) return;
  // Events that arrive before OnInit change nothing, because DungeonStock returns empty while
  // curr_Weapon is null.
  engine::Bus::ListenPermanently("ON_UPDATE_BULLET_COUNT", this, [this](bool) { OnEnableUpdateBullets(); });
  engine::Bus::ListenPermanently("REFRESH_BULLET_COUNT", this, [this] { RefreshBulletsCount(); });
}

void MagazineClipController::OnInit(const corvane::ChallengeDataDefine& challengeCfg, WeaponType type,
                                    std::shared_ptr<PlayerInfo> curPlayer) {
  if (goEndless) goEndless->SetActive(false);
  this->curPlayer = curPlayer;
  currType = type;
  isTimed = GlobalTypes::Enum_ConstraintType{challengeCfg.ConstraintType} == GlobalTypes::Enum_ConstraintType::Time;
  const corvane::Player& save = corvane::Player::Instance();
  curr_Weapon = Tables().GetWeaponByid(DungonManager::Instance().IsDungon ? save.GetDungonUsedWeapon(type)
                                                                          : save.GetWeaponInUse(type));
  // GetWeaponByid can come back null, and the lines below read the clip capacity through this
  // pointer.
  if (!curr_Weapon) curr_Weapon = curPlayer->Weapon();
  toatlBullets = isTimed ? PlayerInfo::kUnlimited : curPlayer->initedArrowCnt;
  bulletsInClip = curr_Weapon->clipCapcity;
  // With 20 bullets and a clip of 6 the reserve is 14. With 4 bullets it is 0, and InitCounter
  // caps the displayed magazine at 4.
  remainingBullets = std::max(toatlBullets - bulletsInClip, 0);
  InDungeonCell() ? InitDungeonCounter() : InitCounter();
}

void MagazineClipController::InitCounter() {
  if (IsRifle(currType) || IsShotgun(currType)) {
    rifleBullets->SetActive(IsRifle(currType));
    shotGunBullets->SetActive(IsShotgun(currType));
  }
  if (isTimed) return ShowEndless(bulletsInClip);
  if (IsShotgun(currType)) {
    SetCurrBullets(std::min(bulletsInClip, toatlBullets), remainingBullets);
  } else {
    text_Rifle->text = std::to_string(toatlBullets);
    infinityRifle->SetEnabled(false);
  }
  SetBulletIcon(curr_Weapon->id, currType);
}

// A shotgun keeps its magazine count, as in "6/" with the infinity image, while a rifle's number
// gives way to the image entirely.
void MagazineClipController::ShowEndless(int clip) {
  if (IsShotgun(currType)) {
    text_shotGun->Object().SetActive(false);
    text_TimeLv->text = ClipAlone(clip);
    infinityShotGun->Object().SetActive(true);
  } else {
    text_Rifle->text.clear();
    infinityRifle->SetEnabled(true);
  }
}

void MagazineClipController::InitDungeonCounter() {
  const std::optional<int> stock = DungeonStock();
  if (!stock) return;
  const DungeonLayout& layout = IsShotgun(currType) ? kShotgunLayout : kRifleLayout;
  bulletIcon->SetLocalPosition({layout.iconX, kDungeonIconY, 0});
  textBullets->Object().SetLocalPosition(layout.text);
  textBullets->size = layout.textSize;
  textBullets->align = engine::Alignment::Bottom;
  LoadDungeonClip(*curPlayer, IsShotgun(currType), *stock);
}

// The save's figure is subtracted from the allowance per weapon, and the clamp keeps the result
// between zero and that allowance. The null checks come first because the lookup reads the
// weapon's id.
std::optional<int> MagazineClipController::DungeonStock() const {
  const corvane::Player& save = corvane::Player::Instance();
  if (!textBullets || !curr_Weapon || !save.GetDungonBullets().contains(curr_Weapon->id)) return std::nullopt;
  return std::clamp(DungonManager::kBulletsPerWeapon - save.GetDungonBullet(curr_Weapon->id), 0,
                    DungonManager::kBulletsPerWeapon);
}

// The stock covers magazine and reserve together, so 20 with 6 loaded reads "6/14", and without a
// clip it reads "20".
void MagazineClipController::ShowDungeonStock(bool withClip, int stock) {
  textBullets->text =
      withClip ? ClipAndReserve(bulletsInClip, std::max(stock - bulletsInClip, 0)) : std::to_string(stock);
}

void MagazineClipController::LoadDungeonClip(PlayerInfo& player, bool withClip, int stock) {
  // Record and counter take the same value, and do so before the text is drawn, because
  // ShowDungeonStock reads bulletsInClip. A stock of 3 with a capacity of 6 loads 3.
  if (withClip) player.bulletsInClip = bulletsInClip = std::min(curr_Weapon->clipCapcity, stock);
  ShowDungeonStock(withClip, stock);
}

void MagazineClipController::ShowCurrBullets(int count, int cartridgeAllowance) {
  bulletsInClip = cartridgeAllowance;
  if (InDungeonCell()) {
    // A gun without an entry in the save is shown with its full allowance.
    if (textBullets) ShowDungeonStock(IsShotgun(currType), DungeonStock().value_or(DungonManager::kBulletsPerWeapon));
  } else if (isTimed) {
    ShowEndless(cartridgeAllowance);
  } else if (IsShotgun(currType)) {
    // A shot lowers the magazine only; the reserve stays put until a refill, a reward or a weapon
    // change.
    SetCurrBullets(cartridgeAllowance, remainingBullets);
  } else {
    text_Rifle->text = std::to_string(toatlBullets - count);
  }
}

void MagazineClipController::OnChangeWeapon(PlayerInfo& playerInfo, bool isRewardWeapon) {
  curr_Weapon = playerInfo.Weapon();
  const WeaponType type = playerInfo.weaponType();
  if (InDungeonCell()) {
    if (const auto stock = DungeonStock()) LoadDungeonClip(playerInfo, IsShotgun(type), *stock);
    return;
  }
  SetBulletIcon(curr_Weapon->id, type);
  const int capacity = curr_Weapon->clipCapcity;
  // Only a shotgun whose magazine exceeds the new capacity, or one given as a reward, goes on to
  // be reloaded.
  if (!IsShotgun(type) || (playerInfo.bulletsInClip <= capacity && !isRewardWeapon)) return;
  if (isTimed) {
    playerInfo.bulletsInClip = capacity;
    text_TimeLv->text = ClipAlone(capacity);
    return;
  }
  const int left = playerInfo.BulletsLeft();
  // With 10 bullets left and a capacity of 6 this gives "6/4". A reward weapon with 4 left loads
  // just those 4 and has no reserve.
  remainingBullets = std::max(left - capacity, 0);
  playerInfo.bulletsInClip = isRewardWeapon ? std::min(left, capacity) : capacity;
  SetCurrBullets(playerInfo.bulletsInClip, remainingBullets);
}

int MagazineClipController::OnRewardBulltes(int count) {
  if (isTimed || curPlayer->initedArrowCnt == PlayerInfo::kUnlimited) return curPlayer->initedArrowCnt;
  // An item may have raised the record's budget since the set-up.
  const int total = curPlayer->initedArrowCnt + count;
  // The reserve grows by the whole change in the total: from 20, with the record now at 25 and a
  // reward of 5, it gains 10. toatlBullets is replaced here, before ShowCurrBullets subtracts a
  // rifle's shots from it.
  remainingBullets += total - std::exchange(toatlBullets, total);
  ShowCurrBullets(curPlayer->CurArrow(), bulletsInClip);
  return total;
}

void MagazineClipController::OnFillBullets(int cartridgeAllowance, const PlayerInfo& currPlay) {
  if (InDungeonCell()) {
    const std::optional<int> stock = DungeonStock();
    if (!stock) return;
    bulletsInClip = currPlay.bulletsInClip;
    return ShowDungeonStock(true, *stock);
  }
  bulletsInClip = cartridgeAllowance;
  if (isTimed) {
    text_TimeLv->text = ClipAlone(cartridgeAllowance);
    return;
  }
  remainingBullets = currPlay.BulletsLeft() - cartridgeAllowance;
  if (remainingBullets < 0) engine::LogError("The current cartridge margin is negative");
  SetCurrBullets(cartridgeAllowance, remainingBullets);
}

void MagazineClipController::OnEnableUpdateBullets() {
  const std::optional<int> stock = DungeonStock();
  if (!stock) return;
  const bool withClip = !IsRifle(WeaponType{curr_Weapon->weaponType});
  if (!withClip || !isTimed) return ShowDungeonStock(withClip, *stock);
  // On a timed level just the magazine is shown, and the icon shifts to suit its number of digits.
  textBullets->text = ClipAlone(bulletsInClip);
  SetBulletIconPos(bulletsInClip);
}

void MagazineClipController::RefreshBulletsCount() {
  if (!DungeonStock()) return;
  const bool withClip = IsShotgun(WeaponType{curr_Weapon->weaponType});
  // The field is refreshed even on a timed level, where the text is left alone, so the next redraw
  // starts from the record's magazine.
  if (withClip) bulletsInClip = curPlayer->bulletsInClip;
  if (withClip && isTimed) return;
  ShowDungeonStock(withClip,
                   DungonManager::kBulletsPerWeapon - corvane::Player::Instance().GetDungonBullet(curr_Weapon->id));
}

void MagazineClipController::SetCurrBullets(int RemainingOfCartridge, int RemainingOfBullets) {
  text_shotGun->text = ClipAndReserve(RemainingOfCartridge, RemainingOfBullets);
}

void MagazineClipController::SetBulletIcon(int id, WeaponType type) {
  if (!IsRifle(type)) return;
  bulletsRifle->sprite = ShootsArrows(id) ? arrows : bullets;
  // Resized after the swap, since the image would otherwise keep the previous sprite's dimensions.
  bulletsRifle->SetNativeSize();
}

void MagazineClipController::SetBulletIconPos(int count) {
  constexpr float kBesideTwoDigits = -29.4f, kBesideOneDigit = -18.7f;
  bulletIcon->SetLocalPosition({count > 9 ? kBesideTwoDigits : kBesideOneDigit, kDungeonIconY, 0});
}

void MagazineClipController::BulletScaleEffect() {
  constexpr float kScale = 1.2f, kSeconds = 0.3f;
  engine::Tween::Scale(&(IsShotgun(currType) ? text_shotGun : text_Rifle)->Object(), kScale, kSeconds).PingPong(1);
}
