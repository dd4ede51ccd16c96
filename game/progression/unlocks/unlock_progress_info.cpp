/*
 * Lays out the reward track for one level: which three milestone buttons it shows, which gun
 * pictures stand for its band, and whether the cover or the box is the chest. SetButtonInfo drives
 * it all from the level number and returns the frame at which the caller can place the track's
 * animation. Milestone buttons fill themselves in from the level table and from the highest level
 * the player has reached. Levels count from 1, which the block arithmetic relies on.
 */
#include "game/progression/unlocks/unlock_progress_info.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/tables/data_manager.h"

namespace {

constexpr int kTimedConstraint = 1;
/// The last level whose chest is the cover; the box follows.
constexpr int kLastCoverLevel = 80;
constexpr int kFramesPerLevel = 7;

struct Block {
  int upTo, size, first, step;
};
/// Short blocks of ten at first, then blocks of twenty.
constexpr Block kShortBlock{20, 10, 3, 3};
constexpr Block kLongBlock{INT32_MAX, 20, 6, 5};

}  // namespace

ENGINE_REGISTER(UnlockLevelInfo);
ENGINE_REGISTER(UnlockProgressInfo);

// Whether the button is a box comes from the level table; a level without a challenge row counts
// as a common one.
void UnlockLevelInfo::OnSetBtnInfo(int level) {
  if (currMaxLevel < level) {
    Object().SetActive(false);
    return;
  }
  const auto* challenge = Tables().GetChallengeDataByID(level);
  const bool isBox = challenge && challenge->ConstraintType == kTimedConstraint;
  box_btn->SetActive(isBox);
  common_btn->SetActive(!isBox);
  SetBtnInfo(level, !isBox);
}

void UnlockLevelInfo::SetBtnInfo(int level, bool isCommon) {
  const std::string number = std::to_string(level);
  // All three labels get the number, so whichever of them ends up visible is right.
  for (const auto& text : {text_common, text_box_open, text_box_close}) text->text = number;
  const bool passed = level <= Qel::Data::PlayerProxy::Instance().maxlevel();
  if (isCommon) {
    btn_common->sprite = passed ? btn_pass : btn_later;
  } else {
    text_box_open->Object().SetActive(passed);
    text_box_close->Object().SetActive(!passed);
    btn_box->sprite = passed ? box_pass : box_later;
  }
  btn_common->SetNativeSize();
  btn_box->SetNativeSize();
}

UnlockProgressInfo::Milestones UnlockProgressInfo::MilestonesOf(int level) {
  const Block& block = level <= kShortBlock.upTo ? kShortBlock : kLongBlock;
  // Taking 1 off first keeps the last level of a block inside it. Level 20 gives base 10,
  // milestones 13, 16 and 19 and frame 7 * 9 = 63; level 21 opens a long block with base 20,
  // milestones 26, 31 and 36 and frame 0.
  const int base = block.size * ((level - 1) / block.size);
  const int first = base + block.first;
  return {{first, first + block.step, first + 2 * block.step}, kFramesPerLevel * ((level - 1) % block.size)};
}

int UnlockProgressInfo::BandOf(int level) {
  constexpr int kBandEnds[] = {10, 20, 40, 60};
  // A level past the last end finds nothing, so the distance is the size of the array: 61 gives 4,
  // while 10 gives 0 and 11 gives 1.
  return static_cast<int>(std::ranges::find_if(kBandEnds, [&](int end) { return level <= end; }) - kBandEnds);
}

int UnlockProgressInfo::SetButtonInfo(int shown) {
  SetImage(shown);
  level = shown;
  const Milestones milestones = MilestonesOf(shown);
  const bool cover = shown <= kLastCoverLevel;
  goBox->SetActive(!cover);
  goCover->SetActive(cover);
  PlayAni(cover ? TreasureBoxAni::CoverIdle : TreasureBoxAni::BoxIdle);
  level_1->OnSetBtnInfo(milestones.levels[0]);
  level_2->OnSetBtnInfo(milestones.levels[1]);
  level_3->OnSetBtnInfo(milestones.levels[2]);
  return milestones.frame;
}

void UnlockProgressInfo::SetImage(int shown) { SetSprite(BandOf(shown)); }

void UnlockProgressInfo::SetSprite(int index) {
  // A band without a picture in the list keeps the sprite that is already there.
  if (index < std::ssize(spritLock)) gunLock->sprite = spritLock[index];
  if (index < std::ssize(spritOpen)) gunOpen->sprite = spritOpen[index];
  gunLock->SetNativeSize();
  gunOpen->SetNativeSize();
}

float UnlockProgressInfo::PlayAni(TreasureBoxAni aniType) {
  switch (aniType) {
    case TreasureBoxAni::BoxIdle: return OnPlayAnimation(*boxAni, "BoxIdleAni");
    case TreasureBoxAni::BoxOpen: return OnPlayAnimation(*boxAni, "BoxOpenAni");
    case TreasureBoxAni::CoverIdle: return OnPlayAnimation(*coverAni, "CoverIdleAni");
    case TreasureBoxAni::CoverOpen: return OnPlayAnimation(*coverAni, "CoverOpenAni");
  }
  return 0;
}

float UnlockProgressInfo::OnPlayAnimation(engine::Animator& animation, std::string_view name) {
  animation.Play(name);
  // Advancing by zero brings the animator to the clip just started without moving time on, so that
  // the length read next belongs to it.
  animation.Advance(0);
  return animation.CurrentState().length;
}
