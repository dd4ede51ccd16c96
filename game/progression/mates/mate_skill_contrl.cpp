/*
 * Lists the skills of collected mates over a battle and offers a button against the wind. On
 * creation the component hands itself to the battle's view and starts listening on the message
 * bus; the first frame wires the buttons and fills the list, which decides hasSkill. Later
 * messages open that list or offer the wind button, and isInit limits that offer to one.
 */
#include "game/progression/mates/mate_skill_contrl.h"

#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/wind/ui_wind_indicator.h"
#include "game/battle/wind/wind_manager.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/progression/mates/mate_common.h"
#include "game/progression/mates/mate_skill_info.h"

using corvane::ContrastTest;
using Qel::Data::PlayerProxy;

ENGINE_REGISTER(MateSkillContrl);

namespace {

constexpr std::string_view kListMessage = "ON_SHOW_SKILLINFO";
constexpr std::string_view kWindMessage = "ON_SHOW_SKILL_BTN";

}  // namespace

// The parent object must carry a ShootView.
ShootView& MateSkillContrl::View() const { return *Object().Parent()->Get<ShootView>(); }

void MateSkillContrl::OnCreate() {
  constexpr int kFreeMateLevel = 3;
  if (PlayerProxy::Instance().maxlevel() >= kFreeMateLevel) UIManager::SetMateOwn(0);
  View().mateSkillContrl = this;
  btn_removeWind->Object().SetActive(false);
  engine::Bus::ListenPermanently(kListMessage, this, [this] { OnShowSkillInfo(); });
  engine::Bus::ListenPermanently(kWindMessage, this, [this] { ShowRemoveWindBtn(); });
}

void MateSkillContrl::OnFirstFrame() {
  mTransPoint->SetActive(false);
  btn_removeWind->clicked.Add(this, [this] { OnClickRemoveWind(); });
  btnClose->clicked.Add(this, [this] { mTransPoint->SetActive(false); });
  // Has to run before the next line, because it sets hasSkill. With the mates feature off or no
  // mate collected, the button that opens the list stays hidden.
  HandleMateSkill();
  Object().Child(BTN_NAME)->SetActive(hasSkill);
}

// Takes off both listeners added in OnCreate, so that no message reaches a destroyed component.
void MateSkillContrl::OnDestroy() {
  engine::Bus::Remove(kListMessage, this);
  engine::Bus::Remove(kWindMessage, this);
}

bool MateSkillContrl::IsCollected(int mateId) {
  const corvane::GameMateDefine* mate = Tables().GetGameMateByID(mateId);
  return mate && corvane::Player::Instance().HasAllEquipment(*mate);
}

void MateSkillContrl::HandleMateSkill() {
  if (!ContrastTest::AddGameMate()) return;
  goPrefab->SetActive(false);
  for (const corvane::GameMateDefine& mate : Tables().GameMate) {
    if (!IsCollected(mate.ID)) continue;
    // The template itself stays hidden, and each clone is filled before it is shown. Entries are
    // only added, so a second call would list the same mates again.
    const auto entry = goPrefab->Instantiate(content);
    entry->Get<MateSkillInfo>()->OnInit(mate.ID);
    entry->SetActive(true);
    hasSkill = true;
  }
}

void MateSkillContrl::OnShowSkillInfo() {
  if (hasSkill) mTransPoint->SetActive(true);
}

void MateSkillContrl::ShowRemoveWindBtn() {
  if (isInit || !ContrastTest::AddGameMate() || !ContrastTest::OpenWind() || !ShootView::IsOpenWindScrene) return;
  const corvane::LevelDefine* level = Tables().GetLevelByID(PlayerProxy::Instance().param.choosenFieldID);
  if (!level || level->windMax <= 0) return;
  // Set before the mate is looked up, so the first message that passes the tests above uses up the
  // offer even when no mate has the skill. A message that fails them leaves the offer open for a
  // later one.
  isInit = true;
  if (UIManager::GetGameMateBySkillType(GlobalTypes::MateSkillType::RemoveWindNextRound)) {
    btn_removeWind->Object().SetActive(true);
  }
}

void MateSkillContrl::OnClickRemoveWind() {
  if (!ContrastTest::AddGameMate()) return;
  mates::PlaySound("SE_SCORE_SHOW");
  WindManager::Instance().OnOpenOrCloseWind(true);
  View().windUI->DisableWind();
  btn_removeWind->Object().SetActive(false);
}
