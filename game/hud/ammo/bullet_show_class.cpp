/*
 * Shows the ammunition as a column of bullet icons over a column of shells, with the count in text
 * below. SetBullet grows or shrinks both columns with widgets taken from and returned to a pool.
 * PlayEndAnimation later empties the bullet column, with EndAnimation calling itself through
 * tweens to send one bullet after another to the target. Those tweens are kept in s_tweensList so
 * that Destroy can stop the chain.
 */
#include "game/hud/ammo/bullet_show_class.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/records/battle_enums.h"
#include "game/battle/records/player_info.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/hud/panels/pooled_widgets.h"

using engine::Tween;
using Ludra::UITag;

namespace {

constexpr int kMostIcons = 8;
constexpr float s_bulletSpace = -32;
constexpr std::string_view kBulletImage = "BulletItemIcon", kShellImage = "Bullet";

// Places go downwards: index 3 is at y = -96.
engine::Vec2 PlaceOf(size_t index) { return {0, s_bulletSpace * static_cast<float>(index)}; }

// A negative count gives no icons and 12 gives 8; the text still tells the full number.
size_t IconsFor(int count) { return std::clamp(count, 0, kMostIcons); }

}  // namespace

BulletItemClass::BulletItemClass(engine::Ref<engine::SceneObject> parent) : root(PopWidget(UITag::BulletItem, parent)) {
  const auto [bullet, bulletKe] = BattleDataSource::Instance().GetBulletSpriteGroup();
  for (const auto& [name, sprite] : {std::pair(kBulletImage, bullet), {kShellImage, bulletKe}}) {
    const auto image = root->Child(name)->Get<engine::Image>();
    // A missing sprite leaves the widget's own in place. The size is set afterwards so that it
    // fits whichever sprite is shown.
    if (sprite) image->sprite = sprite;
    image->SetNativeSize();
  }
}

void BulletItemClass::PlayAnimation() const {
  const float seconds = BattleDataSource::AnimationPlay(root->Get<engine::ClipPlayer>());
  // The item is captured by value because SetIcons drops it from the stack straight after this
  // call.
  Tween::Delay(nullptr, seconds, [item = *this] { item.Reset(); }).On(root);
}

// Puts the widget back to a whole bullet before it enters the pool, so its next user doesn't
// receive a spent one.
void BulletItemClass::Reset() const {
  if (!root) return;
  root->Get<engine::ClipPlayer>()->Stop();
  root->Child(kBulletImage)->SetActive(true);
  root->Child(kShellImage)->SetActive(false);
  PushWidget(root);
}

BulletShowClass::BulletShowClass(engine::Ref<engine::SceneObject> root, engine::Ref<engine::SceneObject> targetPos)
    : s_bulletPoint(root->Child("BulletsPoint")),
      s_bulletBgPoint(root->Child("BulletsBgPoint")),
      s_targetPos(std::move(targetPos)),
      s_bulletNumberText(root->Child("BulletNumberText")->Get<engine::Text>()) {
  // A panel made ahead, hidden, then has the count's glyphs drawn before it shows.
  ShowCount(0);
}

void BulletShowClass::ShowBattleBullets(bool isplayAnimation) {
  const BattleDataSource& battle = BattleDataSource::Instance();
  SetBullet(battle.curPlayer->initedArrowCnt, battle.RemainingBulletCount(), isplayAnimation);
}

void BulletShowClass::SetBullet(int countMax, int currentCount, bool isplayAnimation) {
  s_currentCount = std::max(currentCount, 0);
  SetIcons(currentCount, isplayAnimation);
  SetShells(countMax);
  s_bulletNumberText->Object().SetActive(true);
  // The text sits one place past the last shell, so the shells must be set first: 3 shells put it
  // at y = -96.
  s_bulletNumberText->Object().SetLocalPosition({PlaceOf(s_bulletShellStack.size()), 0});
  ShowCount(countMax);
}

void BulletShowClass::ShowCount(int countMax) {
  s_bulletNumberText->text = engine::Format("{0}/{1}", s_currentCount, isInfinite ? "∞" : std::to_string(countMax));
}

// Icons are added and removed at the end of the column, and at most one of the two loops has work
// to do.
void BulletShowClass::SetIcons(int count, bool isplayAnimation) {
  while (s_bulletStack.size() < IconsFor(count)) {
    const engine::Vec2 place = PlaceOf(s_bulletStack.size());
    s_bulletStack.emplace_back(s_bulletPoint).root->SetLocalPosition({place, 0});
  }
  for (; s_bulletStack.size() > IconsFor(count); s_bulletStack.pop_back()) {
    isplayAnimation ? s_bulletStack.back().PlayAnimation() : s_bulletStack.back().Reset();
  }
}

void BulletShowClass::SetShells(int count) {
  while (s_bulletShellStack.size() < IconsFor(count)) {
    const UITag shell =
        IsShotgun(GlobalDataSource::Instance().WeaponType()) ? UITag::ShotBulletItemBG : UITag::BulletItemBG;
    s_bulletShellStack.push_back(PopWidget(shell, s_bulletBgPoint, PlaceOf(s_bulletShellStack.size())));
  }
  for (; s_bulletShellStack.size() > IconsFor(count); s_bulletShellStack.pop_back())
    PushWidget(s_bulletShellStack.back());
}

void BulletShowClass::PlayEndAnimation(engine::Action<> callBack, engine::Action<int> bulletcallBack) {
  constexpr float kDelay = 1;
  After(kDelay, [=, this] {
    if (s_bulletStack.empty()) return callBack();
    s_bulletNumberText->Object().SetActive(false);
    // Bullets without an icon are counted once, up front: 12 left with 8 icons gives 4.
    EndAnimation(std::max(s_currentCount - static_cast<int>(s_bulletStack.size()), 0), callBack, bulletcallBack);
  });
}

void BulletShowClass::EndAnimation(int noShowBulletCount, engine::Action<> callBack,
                                   engine::Action<int> bulletcallBack) {
  constexpr float kFlightSeconds = 0.3f, kShiftSeconds = 0.2f, kEndDelay = 0.5f;
  if (s_bulletStack.empty()) return;
  // The bullet moves from the stack to the waiting queue, where Destroy can still find it in
  // mid-flight.
  const BulletItemClass item = s_waitHandleBulletQueue.emplace_back(s_bulletStack.front());
  s_bulletStack.erase(s_bulletStack.begin());
  const bool isLast = s_bulletStack.empty();
  Qel::Sound::SoundManager::Instance().Play("UI_STAGE_INFO");
  s_tweensList.push_back(Tween::Move(item.root, s_targetPos->Position(), kFlightSeconds).Then(nullptr, [=, this] {
    item.Reset();
    // Flights last equally long and start in turn, so the one landing is at the front of the
    // queue.
    s_waitHandleBulletQueue.erase(s_waitHandleBulletQueue.begin());
    // The last bullet also reports those without an icon. For 12 left and 8 icons the calls are
    // seven times 1 and then 5, which add up to 12.
    bulletcallBack(isLast ? noShowBulletCount + 1 : 1);
    if (isLast) After(kEndDelay, callBack);
  }));
  if (isLast) return;
  // The column rises by one place, 32, to bring the next bullet to the front. Its flight starts
  // when this shift ends, 0.1 seconds before the previous bullet lands.
  const Tween shift = Tween::MoveLocalY(s_bulletPoint, s_bulletPoint->LocalPosition().y - s_bulletSpace, kShiftSeconds);
  s_tweensList.push_back(shift.Then(nullptr, [=, this] { EndAnimation(noShowBulletCount, callBack, bulletcallBack); }));
}

void BulletShowClass::After(float seconds, std::function<void()> step) {
  s_tweensList.push_back(Tween::Delay(nullptr, seconds, std::move(step)).On(s_bulletPoint));
}

// Tweens are cancelled before the widgets go back to the pool, so that no landing or further
// flight acts on a returned icon. Bullets in flight are reset first, then both columns are emptied
// without animation.
void BulletShowClass::Destroy() {
  for (const Tween& tween : std::exchange(s_tweensList, {})) tween.Cancel();
  for (const BulletItemClass& item : std::exchange(s_waitHandleBulletQueue, {})) item.Reset();
  SetIcons(0, false);
  SetShells(0);
}
