/*
 * Builds the lobby's tab bar from a table and keeps at most one tab's screen open, held in
 * goPreContent. Most taps take the same path: refuse a locked tab, leave the mate scene if the
 * player is in it, ignore a repeated tap, close the old screen and spawn the new one. The mate tab
 * loads a scene of its own instead. preType is the selection drawn on this bar, while
 * UIManager::preBtnType carries a choice across a scene change, to a bar that does not exist yet.
 */
#include "game/lobby/shell/ui_book_mark_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/message/bus.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/orrin_facade.h"
#include "game/core/scene_name.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/tab_screen.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::ContrastTest;
using corvane::Player;
using engine::Preferences;
using engine::RectTransform;
using enum UIBtnType;

ENGINE_REGISTER(UIBookMarkPanel);

namespace {

struct TabKind {
  int labelText;
  std::string_view label;
  void (UIBookMarkPanel::*onClick)();
  /// For the tabs that open with progress, where their feature is on.
  int openLevel = 0;
  bool (*isFeatureOn)() = nullptr;
};

// The rows must stand in the order of UIBtnType, whose value KindOf uses as the index. A row
// without a feature check has no level condition either.
constexpr TabKind kTabs[] = {
    {40001, "GIRL", &UIBookMarkPanel::OnClickBtnMate, UIBookMarkPanel::MATE_OPEN_LEVEL, &ContrastTest::AddGameMate},
    {40002, "WEAPON", &UIBookMarkPanel::OnClickBtnWeapon},
    {40003, "COMBAT", &UIBookMarkPanel::OnClickBtnTargetPractice},
    {40004, "TALENT", &UIBookMarkPanel::OnClickBtnTalent, UIBookMarkPanel::TALENT_OPEN_LEVEL,
     &ContrastTest::AddDungeonExpedition},
    {40005, "RACE", &UIBookMarkPanel::OnClickLeaderboard, UIBookMarkPanel::LEADERBOARD_OPEN_LEVEL,
     &ContrastTest::IsOpenRanking},
};

constexpr std::string_view kReturnMessage = "ReturnMainUI";

const TabKind& KindOf(UIBtnType type) { return kTabs[static_cast<int>(type)]; }

bool IsUnlocked(UIBtnType type) {
  const TabKind& kind = KindOf(type);
  if (type == BtnWeapon) return UIBookMarkPanel::UnLockOtherWeapon();
  // The level condition is inclusive: if openLevel were 10, a highest level of 9 would leave the
  // tab locked and 10 would open it.
  return !kind.isFeatureOn || (kind.isFeatureOn() && Qel::Data::PlayerProxy::Instance().maxlevel() >= kind.openLevel);
}

std::string LockedTip(UIBtnType type) {
  const TabKind& kind = KindOf(type);
  if (type == BtnWeapon) return Global::GetLanguage(41003, "Get a new gun to unlock");
  // Callable without a null check, because tips are asked for only by RefusesTap, and the one
  // other row without a feature check, COMBAT, never goes through it.
  if (!kind.isFeatureOn()) return Global::GetLanguage(41002, "Comming Soon!");
  return engine::Format(Global::GetLanguage(41001, "Complete stage {0} to unlock"), kind.openLevel);
}

/// Whether the preference was missing until now.
bool MarkOnce(std::string_view key) {
  if (Preferences::Has(key)) return false;
  Preferences::SetInt(key, 1);
  return true;
}

void StartFirstRace() {
  const engine::DateTime now = engine::WallClock::LocalNow();
  // Only the date is passed on, so a race first opened at 15:40 counts from the start of that
  // local day.
  Player::Instance().SetRankActRefreshTime(corvane::Utils::mTimestamp({now.year, now.month, now.day}));
  Player::Instance().SetRankActRound(1);
  RankingManager::Instance().InitRankingData();
}

}  // namespace

engine::Ref<UIBookMarkPanel> UIBookMarkPanel::Create(bool withEnterAnimation) {
  const auto bar = engine::Spawn("Prefabs/UI/UIBookMarkPanel")->Get<UIBookMarkPanel>();
  bar->canPlayeEnterAni = withEnterAnimation;
  bar->OnInit();
  return bar;
}

void UIBookMarkPanel::OnEnable() {
  // Worked out again at each enabling, so that progress made in the meantime opens tabs.
  for (int i = 0; i < kTabCount; ++i) isOpen[i] = IsUnlocked(UIBtnType{i});
  if (IsOpen(BtnMate)) MarkOnce(Mate_Unlock);
  // The order of the operands matters: the mark is set only once the tab is open, so the first
  // race starts exactly when the tab is first available.
  if (IsOpen(BtnLeaderboard) && MarkOnce(Leader_Board_Unlock)) StartFirstRace();
  SetLockState();
  // Removing first keeps a bar that is enabled repeatedly from listening twice and answering one
  // message with two lobbies.
  engine::Bus::Remove(kReturnMessage, this);
  engine::Bus::ListenPermanently(kReturnMessage, this, [this] { OnClickBtnTargetPractice(); });
}

void UIBookMarkPanel::OnFirstFrame() {
  if (canPlayeEnterAni && Global::preScene == SceneName::SplashScene) PlayEnterAni();
}

void UIBookMarkPanel::PlayEnterAni() { mAni->Play("BookMarkPanelAni"); }

bool UIBookMarkPanel::UnLockOtherWeapon() {
  // Counts down the common weapons still to be owned. With 3 needed and 2 owned, 1 is left and the
  // tab stays locked; owning more than needed goes below zero, which also counts as unlocked.
  int missing = ContrastTest::IsWeaponLevelUp() ? 1 : 3;
  for (const auto& [id, state] : Player::Instance().Weapons()) {
    const corvane::WeaponDefine* weapon = Tables().GetWeaponByid(id);
    if (state == corvane::data::WeaponState::Own && weapon && weapon->isCommon >= 1) --missing;
  }
  return missing <= 0;
}

void UIBookMarkPanel::SetLockState() {
  for (int i = 0; i < kTabCount; ++i) {
    // OnEnable can get here before the tabs are built, hence the check. OnInit sets the locks
    // again when they exist.
    if (UIBtnDic[i]) UIBtnDic[i]->Child("Lock")->SetActive(!isOpen[i]);
  }
}

void UIBookMarkPanel::OnInit() {
  // The template itself stays hidden; BuildTab makes its copies from it.
  goItem->Object().SetActive(false);
  MeasureTabs(Get<engine::Canvas>()->Area().width);
  for (int i = 0; i < kTabCount; ++i) BuildTab(UIBtnType{i});
  // Needs every tab built and measured. It draws the selection but leaves preType alone, as no
  // screen has been opened yet.
  ShowSelection(BtnTargetPractice);
  SetLockState();
}

void UIBookMarkPanel::BuildTab(UIBtnType type) {
  const int index = static_cast<int>(type);
  const TabKind& kind = KindOf(type);
  const auto tab = UIBtnDic[index] = goItem->Object().Instantiate(goItem->Object().Parent());
  tab->SetName(engine::EnumName(type));
  tab->Child("Icon")->Get<engine::Image>()->sprite = mBtnSpriteList.at(index);
  tab->Child("Divider")->SetActive(index > 0);
  tab->Child("Label")->Get<engine::Text>()->text = Global::GetLanguage(kind.labelText, kind.label);
  tab->Get<engine::Button>()->clicked.Add(this, [this, type] { OnInitByType(type); });
  // The copy inherits the template's inactive state, so it has to be switched on.
  tab->SetActive(true);
}

// Shares out what the wider selected tab leaves over. For a bar of 1000 with five tabs and a
// maxWidth of 280, each unselected tab gets (1000 - 280) / 4 = 180.
void UIBookMarkPanel::MeasureTabs(float barWidth) {
  perItemWidth = barWidth / kTabCount;
  itemWidth = (barWidth - maxWidth()) / (kTabCount - 1);
}

void UIBookMarkPanel::ShowSelection(UIBtnType selected) {
  // Positions count from the bar's middle, so the row starts half a bar to the left. With a width
  // of 1000 it starts at -500; an unselected first tab of 180 is centred at -410 and the next
  // begins at -320. The row ends at 500 whichever tab is selected.
  float left = -perItemWidth * kTabCount / 2;
  for (int i = 0; i < kTabCount; ++i) {
    const bool isSelected = UIBtnType{i} == selected;
    const float width = isSelected ? maxWidth() : itemWidth;
    RectTransform& tab = RectTransform::Of(*UIBtnDic[i]);
    tab.SetWidth(width);
    tab.SetAnchoredPosition({left + width / 2, 0});
    left += width;
    StyleTab(*UIBtnDic[i], isSelected);
  }
}

void UIBookMarkPanel::StyleTab(engine::SceneObject& tab, bool selected) const {
  struct Look {
    engine::Vec2 iconPlace;
    float iconScale;
    engine::Vec2 dividerSize;
  };
  const Look look = selected ? Look{{3, 15}, 1, {4, 105}} : Look{{3, -6}, 0.7f, {4, 100}};
  tab.Get<engine::Image>()->sprite = selected ? btnBgSelect : btnBg;
  RectTransform::Of(*tab.Child("Icon")).SetAnchoredPosition(look.iconPlace);
  tab.Child("Icon")->SetLocalScale(look.iconScale);
  RectTransform::Of(*tab.Child("Divider")).SetSize(look.dividerSize);
  tab.Child("Label")->SetActive(selected);
}

bool UIBookMarkPanel::HandleBtnState(UIBtnType selectType) {
  // Stores the new selection and compares the old one in a single step. False means that the tab
  // was already selected and its screen need not be opened again.
  if (std::exchange(preType, selectType) == selectType) return false;
  ShowSelection(selectType);
  return true;
}

void UIBookMarkPanel::RefreshLayout(std::string_view screenInfo) {
  const auto sizes = engine::Split(screenInfo, '|');
  // Nothing can be laid out before the tabs exist and one has been selected. Text with fewer than
  // two parts, or with a height that is not a positive number, leaves the layout as it was.
  if (!Tab(BtnMate) || preType == Max || sizes.size() < 2) return;
  const auto screenHeight = engine::ParseInt(sizes[1]);
  if (!screenHeight || *screenHeight <= 0) return;
  // Converts the screen's width to canvas units by the ratio of heights. A screen 1080 wide, a
  // given height of 1920 and a design height of 1280 make a bar of 1080 * 1280 / 1920 = 720.
  MeasureTabs(engine::Screen::Size().x * Get<engine::Canvas>()->designSize.y / static_cast<float>(*screenHeight));
  ShowSelection(preType);
}

void UIBookMarkPanel::OnInitByType(UIBtnType type) {
  // Max and values outside the table are ignored, as they have no row to call.
  if (type >= BtnMate && type < Max) (this->*KindOf(type).onClick)();
}

void UIBookMarkPanel::OnClickBtnMate() {
  if (RefusesTap(BtnMate) || !HandleBtnState(BtnMate)) return;
  // Tells CheckOfSceneXChange, on later taps, that the player is in the mate scene.
  UIManager::preBtnType = BtnMate;
  UIManager::SetMateOwn(0);
  Global::SetCurrLevel(0);
  CloseScreen();
  Qel::Loader::ResLoaderMgr::Instance().LoadSceneAsync(SceneName::Game_MateScene);
}

void UIBookMarkPanel::OnClickBtnWeapon() {
  OpenScreen(BtnWeapon,
             ContrastTest::IsWeaponLevelUp() ? "Prefabs/WeaponUpdate/WeaponStrengthen" : "UnPack/BackpackPanelNew");
}

void UIBookMarkPanel::OnClickBtnTalent() { OpenScreen(BtnTalent, "Prefabs/UI/TalentCanvas"); }

void UIBookMarkPanel::OnClickLeaderboard() { OpenScreen(BtnLeaderboard, "Prefabs/UI/RankingPanel"); }

void UIBookMarkPanel::OnClickBtnTargetPractice() {
  Qel::Sound::PlayClick();
  if (CheckOfSceneXChange(BtnTargetPractice)) return;
  // An older root must be gone first: it holds the mediator's name, and ends the map's sequence as it goes.
  if (GameView::root) GameView::root->DestroyNow();
  if (goPreContent) goPreContent->Destroy();
  // The result is ignored on purpose of this tab: tapping it again rebuilds the lobby root.
  HandleBtnState(BtnTargetPractice);
  goPreContent = engine::Spawn(GameView::RootTemplate());
  // Must be set before the notification, because showing the levels looks up the tabs' positions
  // for waiting items.
  goPreContent->Get<GameView>()->uiBookMarkPanel = this;
  QelCore::OrrinFacade::Instance().SendNotification(UMessage::GameUI);
}

void UIBookMarkPanel::OpenWeaponShop() {
  constexpr std::string_view kOpenMessage = "OpenWeaponShop";
  // Without a listener nothing would open, so this leaves before the shared state is changed or
  // the current screen closed.
  if (RefusesTap(BtnWeapon) || !engine::Bus::HasListener(kOpenMessage)) return;
  CheckOfSceneXChange(BtnWeapon);
  BattleDataSource& shared = BattleDataSource::Instance();
  // The shop's starting state is complete before the broadcast, so that a listener can read it at
  // once.
  shared.isMainUIEnter = true;
  shared.weaponNeedUpdate = false;
  shared.autoLinkWeaponShopData = {};
  shared.gotoWeaponShopState = WeaponShopTypes::PanelState::Main;
  CloseScreen();
  engine::Bus::Broadcast(kOpenMessage);
}

bool UIBookMarkPanel::RefusesTap(UIBtnType type) const {
  if (!IsOpen(type)) AlertTips::ShowTips(LockedTip(type));
  return !IsOpen(type);
}

bool UIBookMarkPanel::CheckOfSceneXChange(UIBtnType curType) {
  // The other tabs' screens belong to the game scene, so a tap in the mate scene stores the wanted
  // tab and loads that scene, where Game::OpenTabBar picks the tab up. True tells the caller that
  // the tap has been dealt with.
  if (UIManager::preBtnType != BtnMate) return false;
  UIManager::preBtnType = curType;
  HandleBtnState(curType);
  Qel::Loader::ResLoaderMgr::Instance().LoadSceneAsync(SceneName::GameScene);
  return true;
}

void UIBookMarkPanel::OpenScreen(UIBtnType type, std::string_view path) {
  // The order matters: a locked tab must change nothing, and the selection is stored last, when
  // the screen is certain to open in this scene.
  if (RefusesTap(type) || CheckOfSceneXChange(type) || !HandleBtnState(type)) return;
  Global::SetCurrLevel(0);
  CloseScreen();
  goPreContent = engine::Spawn(path);
  // Assigned straight after spawning, so that the screen knows its bar by its first frame. Screens
  // without a TabScreen do without.
  if (const auto screen = goPreContent->Get<TabScreen>()) screen->uiBookMarkPanel = this;
}

void UIBookMarkPanel::CloseScreen() {
  // The click is played here for all who close a screen this way. The combat tab removes its
  // content itself and so plays its own.
  Qel::Sound::PlayClick();
  UIManager::CancelCurrCoroutine();
  UIManager::HandleTempCurrency();
  if (goPreContent) goPreContent->Destroy();
}
