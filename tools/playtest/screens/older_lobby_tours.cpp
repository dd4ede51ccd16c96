/*
 * Tries out lobby pieces one by one, most of them spawned directly from their templates: two
 * fold-out settings, a grid of articles, a track of stages, entry panels, a bonus box and a paged
 * list of levels. Two tours switch Original_Map off before booting and so get the map built on
 * MapView. Panels that would start a level are mostly given a callback that notes the level's
 * number instead, so a tour can check which levels were started, in what order and how often. Mute
 * flags, awards and the current level are shared with the running lobby.
 */
#include <cmath>
#include <ranges>

#include "engine/asset/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "engine/widget/image.h"
#include "engine/widget/pointer.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/mute_type.h"
#include "game/data/features/contrast_test.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/level_rows.h"
#include "game/lobby/articles/article_panel.h"
#include "game/lobby/entry/enter_view.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/map/challenge_view.h"
#include "game/lobby/map/map_view.h"
#include "game/lobby/map/map_view1.h"
#include "game/lobby/settings/fold_out_settings.h"
#include "game/lobby/shell/game_mediator.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/track/stage_reward_track.h"
#include "game/ui/pools/object_pool.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using Qel::Sound::MuteType;
using Qel::Sound::MuteTypeCls;
using Status = FoldOutSettings::SettingAnimStatus;

// The save keeps both switches in one number, which has to be turned back into flags before one of
// them can be asked for.
bool Muted(MuteType which) {
  return MuteTypeCls::check(MuteTypeCls::FromStored(Qel::Data::PlayerProxy::Instance().MuteType()), which);
}

/// Places a fold-out as a host does: wired to the lobby's switches and showing the stored flags.
template <class T>
engine::Ref<T> PlaceSettings(Session& game, std::string_view path) {
  OpenLobby(game);
  // T must be the component that sits on the root of the template at this path.
  const auto panel = engine::Spawn(path)->Get<T>();
  panel->SwitchBGM = &GameMediator::SwitchBgm;
  panel->SwitchSound = &GameMediator::SwitchSound;
  panel->Init(Qel::Data::PlayerProxy::Instance().MuteType());
  game.RunSeconds(0.5f);
  return panel;
}

const Tour kSettingPanel("OlderLobby.SettingPanel", [](Session& game) {
  const auto panel = PlaceSettings<SettingPanel>(game, "Lobby/SettingPanel");
  Expect(!game.CanTap("Column/Music"), "the panel starts folded");
  // The second tap comes while the panel is still unfolding. If it counted, the panel would be
  // folding in again instead of standing open below.
  game.TapTwice("SettingsGear");
  game.RunSeconds(0.5f);
  Expect(panel->Status() == Status::Show && panel->ShowOrHide(), "the panel unfolds, and ignores a tap meanwhile");
  game.Tap("Column/Music");
  game.RunSeconds(0.3f);
  game.Shot("setting_panel_open");
  Expect(Muted(MuteType::BG) && !Muted(MuteType::SoundEff) && panel->Status() == Status::Show,
         "the music switch mutes only the music, and the panel stays open");
  // This point lies outside the column of switches, and a touch there must fold the panel without
  // a tap on the gear.
  game.TapAt(game.At(0.3f, 0.5f));
  game.RunSeconds(0.5f);
  Expect(panel->Status() == Status::Hide && !panel->ShowOrHide() && !game.CanTap("Column/Music"),
         "a touch elsewhere folds it in");
  game.Tap("SettingsGear");
  game.RunSeconds(0.5f);
  game.Tap("Column/Quit");
  game.WaitToSee("QUIT?");
  game.Shot("setting_panel_quit");
});

const Tour kSettingView("OlderLobby.SettingView", [](Session& game) {
  const auto panel = PlaceSettings<SettingView>(game, "Lobby/SettingView");
  panel->OnEnter();
  game.RunSeconds(0.5f);
  game.Shot("setting_view");
  Expect(game.Sees("SETTINGS") && panel->Status() == Status::Show, "the dialog pops in");
  // An odd number of taps: sounds go off, on and off again, so the last state differs from the
  // first.
  game.Tap("Sound/Switch");
  game.Tap("Sound/Switch");
  game.Tap("Sound/Switch");
  Expect(Muted(MuteType::SoundEff) && !Muted(MuteType::BG), "the sound switch flips only the sounds");
  // The comparisons below rely on Load giving the same sprite for the same name.
  const auto off = engine::Resources::Load<engine::Sprite>("round_locked");
  const auto picture = [&](std::string_view row) {
    return panel->Object().Child(fmt::format("Box/{}/Switch", row))->Get<engine::Image>()->sprite;
  };
  panel->Init(static_cast<int>(MuteType::ALL));
  Expect(picture("Music") == off && picture("Sound") == off, "with everything muted both switches show off");
  // Init takes the number as it was stored, so a value that matches no mute type has to be
  // survived. Both switches must then show on, even though the call before had set them off.
  panel->Init(7);
  Expect(picture("Music") != off && picture("Sound") != off, "a stored value out of range mutes nothing");
  game.Tap("RATE US");
  game.Tap("Box/Close");
  game.RunSeconds(0.5f);
  Expect(!game.Sees("SETTINGS") && panel->Status() == Status::Hide, "the close button folds it away");
  // Closing has only hidden the dialog, so the same panel can be opened again and its Quit button
  // reached.
  panel->switchFullSetting();
  game.RunSeconds(0.5f);
  game.Tap("Box/Quit");
  game.WaitToSee("QUIT?");
});

const Tour kArticles("OlderLobby.Articles", [](Session& game) {
  OpenLobby(game);
  const auto panel = engine::Spawn("Lobby/ArticlePanel")->Get<ArticlePanel>();
  game.RunSeconds(0.6f);
  game.Shot("articles");
  // GetArticleGrid looks for a cell that is still free, and an empty result means that the grid is
  // full.
  Expect(!panel->GetArticleGrid() && game.Sees("7") && panel->articles.size() == 3,
         "the three articles fill the three cells");
  const auto money = panel->Object().Child("Box/Cells/Cell2")->Get<ArticleGrid>();
  const auto gun = panel->Object().Child("Box/Cells/Cell1")->Get<ArticleGrid>();
  // An article without a count shows a mark where the number would be, so the sprite is compared
  // here and not a text.
  const auto mark = gun->GetArticleItem()->Object().Child("item")->Get<engine::Image>()->sprite;
  Expect(money->GetArticleItem()->Shown()->count == 7 && mark == engine::Resources::Load<engine::Sprite>("Sprite/003"),
         "the money shows its count, the gun the mark in place of one");
  Expect(gun->GetArticleItem()->Object().WorldScale().y > 0, "the articles stand upright in their cells");

  panel->LoadData();
  Expect(gun->GetArticleItem()->Shown()->spritePath == "Sprite/Gun01", "a full grid takes no more");
  // Both calls to LoadData are alike; the cleared cell is what lets the second one place
  // something.
  gun->ClearGrid();
  panel->LoadData();
  Expect(gun->GetArticleItem() && gun->GetArticleItem()->Shown()->spritePath == "Sprite/Gun01",
         "a cleared cell takes the first article again");
  game.Tap("Box/Close");
  game.RunSeconds(0.5f);
  Expect(!game.Sees("REWARDS"), "the panel closes");
});

const Tour kStageTrack("OlderLobby.StageTrack", [](Session& game) {
  constexpr int kFirstLevel = 10, kPassed = 12, kLevels = 5;
  OpenLobby(game);
  const auto board = engine::Spawn("Lobby/StageRewardTrack")->Child("Box/Track");
  auto& pool = Ludra::ObjectPool::Ensure();
  std::vector<StageReward_Item> nodes;
  std::vector<StageReward_Line> lines;
  // Sets the stops in a zigzag: x runs from -170 to 170 in steps of 85, and y changes between -90
  // and 90, so that every connector slopes.
  const auto place = [&](int i) { return engine::Vec2{-170.0f + 85 * i, i % 2 == 0 ? -90.0f : 90.0f}; };
  // Five stops need four connectors, each laid from its own stop to the next.
  for (int i = 0; i + 1 < kLevels; ++i) {
    StageReward_Line line(pool.Pop({Ludra::PoolType::UI_Game, "StageRewardLine"}, "Lobby/StageRewardLine"));
    line.Root()->SetParent(board, engine::Keep::LocalPose);
    const engine::Vec2 from = place(i), to = place(i + 1);
    line.Root()->Get<engine::RectTransform>()->SetAnchoredPosition(from);
    // The angle is in degrees. From (-170, -90) to (-85, 90) the line goes 85 across and 180 up,
    // which gives about 64.7 degrees and a length of about 199.
    line.SetLineShow(std::atan2(to.y - from.y, to.x - from.x) * 180 / 3.14159265f, glm::distance(from, to));
    // How much of the connector is filled depends on the level it leaves: 10 and 11 are passed and
    // give a full line, 12 is the last one passed and gives half, 13 gives none.
    line.SetLineAmount(kFirstLevel + i < kPassed ? 1 : kFirstLevel + i == kPassed ? 0.5f : 0);
    lines.push_back(line);
  }
  for (int i = 0; i < kLevels; ++i) {
    StageReward_Item node(pool.Pop({Ludra::PoolType::UI_Game, "StageRewardNode"}, "Lobby/StageRewardNode"));
    node.Root()->SetParent(board, engine::Keep::LocalPose);
    node.Root()->Get<engine::RectTransform>()->SetAnchoredPosition(place(i));
    node.SetShowData(engine::Resources::Load<engine::Sprite>("round_secondary"), kFirstLevel + i);
    // The call without a number marks the stop as passed. It has to follow the call with the
    // number, which stays in the hidden label and is checked below. Levels 10, 11 and 12 get it.
    if (kFirstLevel + i <= kPassed) node.SetShowData(engine::Resources::Load<engine::Sprite>("round_go"));
    nodes.push_back(node);
  }
  game.RunSeconds(0.5f);
  game.Shot("stage_track");
  // Stop 2 is level 12, the last one passed, and stop 3 is level 13, the first still to come.
  Expect(!nodes[2].Root()->Child("LevelID")->IsActive() && nodes[2].Root()->Child("Over")->IsActive() &&
             nodes[3].Root()->Child("LevelID")->IsActive() && nodes[2].IsOver(),
         "passed levels show a tick in place of their number");
  Expect(nodes[2].Root()->Child("LevelID")->Get<engine::Text>()->text == "12", "the hidden number is kept");
  StageReward_Line upright = lines[0];
  upright.SetLineShow(90, 200);
  const auto rect = upright.Root()->Get<engine::RectTransform>();
  // The length goes into the width and the turn into the angle, so a line of 200 that points
  // upward still measures 200 by 10.
  Expect(rect->Size() == engine::Vec2(200, 10) && std::abs(upright.Root()->LocalEuler().z - 90) < 0.01f,
         "a connector can stand upright");
  // The pieces came from the shared pool, and Destroy on the handles gives them back. Two frames
  // later no label may be left under the board.
  for (auto& node : nodes) node.Destroy();
  for (auto& line : lines) line.Destroy();
  game.RunFrames(2);
  Expect(board->GetAllInChildren<engine::Text>().empty(), "the track goes back to the pool");
  // Comes after the check, since it destroys the whole spawned track, of which the board is only a
  // child.
  board->Root()->Destroy();
});

// Gives zero when the lobby holds no cells, so an empty map fails the lower bound that the tour
// sets.
int HighestCellOnMap() {
  int highest = 0;
  for (const auto& cell : GameView::root->GetAllInChildren<ChallengeItem>())
    highest = std::max(highest, cell->m_LevelID);
  return highest;
}

const Tour kLegacyMap("OlderLobby.LegacyMap", [](Session& game) {
  game.options.featuresOff.push_back(corvane::ContrastTest::Original_Map);
  game.Boot();
  PassLevelsUpTo(8, ShootPhase::Gold);
  OpenLobby(game);
  game.RunSeconds(1.5f);
  engine::Spawn("Lobby/NewGuidance", GameView::root);
  game.RunSeconds(1);
  game.Shot("legacy_map_guide");
  game.Tap("Bubble/Close");
  game.RunSeconds(0.2f);
  Expect(!game.Sees("GLOWING"), "the hint closes");
  game.Shot("legacy_map");
  Expect(engine::Scenes::FindFirst<MapView>() && !engine::Scenes::FindFirst<MapView1>(), "the older map is shown");
  // With 8 levels passed the map must reach at least level 18. Cells come by whole pages, so up to
  // two more are allowed.
  Expect(game.Sees("9") && HighestCellOnMap() >= 18 && HighestCellOnMap() <= 20,
         "it shows the pages as far as ten levels beyond the highest passed");
  TapLevel(game, 18);
  game.WaitToSee("Pass level 17 first");
  game.Drag(game.At(0.5f, 0.9f), game.At(0.5f, 0.1f), 0.3f);
  game.Drag(game.At(0.5f, 0.9f), game.At(0.5f, 0.1f), 0.3f);
  game.RunSeconds(1.5f);
  game.Shot("legacy_map_top");
  TapLevel(game, 9);
  game.RunSeconds(0.6f);
  game.Tap("Box/Play");
  WaitForBattle(game);
  Expect(Global::currLevel() == 9, "a cell of the older map enters its level");
});

const Tour kLegacyMapReturn("OlderLobby.LegacyMapReturn", [](Session& game) {
  constexpr int kPlayed = 15;
  game.options.featuresOff.push_back(corvane::ContrastTest::Original_Map);
  game.Boot();
  PassLevelsUpTo(kPlayed - 1, ShootPhase::Gold);
  OpenLobby(game);
  // The level played has to be current before the return, since the map is expected to scroll to
  // it.
  Global::SetCurrLevel(kPlayed);
  ReturnFromBattle(game, kPlayed, ShootPhase::Gold);
  WaitForLobby(game);
  game.RunSeconds(1);
  game.Shot("legacy_map_return");
  const auto reachable = [](int level) {
    // A cell can exist and still be scrolled out of sight, so it must also have a point that the
    // pointer can reach. Level 15 has to pass this test and level 8 has to fail it.
    return CellOf(level) && engine::Pointer::ReachablePoint(CellOf(level)->Object());
  };
  Expect(reachable(kPlayed) && !reachable(kPlayed - 7), "back from a battle the map scrolls to the level played");
});

const Tour kOlderPreLevel("OlderLobby.PreLevelPanel", [](Session& game) {
  constexpr int kRecommended = 31, kPlain = 9;
  game.options.featuresOff.push_back(corvane::ContrastTest::USE_LEVEL_ITEM);
  game.options.featuresOn.push_back(corvane::ContrastTest::WEAPON_LEVEL_UP);
  game.Boot();
  PassLevelsUpTo(kRecommended - 1, ShootPhase::Gold);
  OpenLobby(game);
  std::vector<int> started;
  // Notes the number of the level where a real worker would start it. One list serves both panels,
  // so a repeated start or a wrong order shows up in the comparisons. It is captured by reference
  // and must outlive the panels.
  const StartWorker worker{nullptr, [&](auto stage) { started.push_back(stage->challengeData->ID); }};
  const auto boxOf = [](const engine::Ref<PreLevelPanel>& panel) {
    return panel->Object().Child("Box")->Get<engine::RectTransform>()->Size();
  };

  // No level has the number 0, so any change made by opening the panel would be noticed.
  Global::SetCurrLevel(0);
  auto panel = PreLevelPanel::Open(StageWrapperData::OfLevel(kRecommended), worker, GameView::root);
  game.RunSeconds(0.6f);
  game.Shot("older_pre_level_short");
  Expect(panel->Object().Name().starts_with("LeveLEnterInfo(") && game.Sees("+8") && game.Sees("31") &&
             !game.Sees("LEVEL 31") && boxOf(panel) == engine::Vec2(554, 826),
         "the older panel shows the number alone and grows for the recommended value");
  Expect(Global::currLevel() == 0, "opening it leaves the current level alone");
  // The rifle in use falls short of the recommended value, so this tap leads to a warning and
  // nothing is started until btn_Next.
  game.Tap("Box/Play");
  game.RunSeconds(0.6f);
  game.Shot("older_pre_level_warning");
  game.Tap("btn_Next");
  game.RunSeconds(0.5f);
  Expect(started == std::vector<int>{kRecommended}, "past the warning the level starts");
  game.Tap("Close");

  panel = PreLevelPanel::Open(StageWrapperData::OfLevel(kPlain), worker, GameView::root);
  game.RunSeconds(0.6f);
  game.Shot("older_pre_level");
  const auto play = panel->Object().Child("Box/Play")->Get<engine::RectTransform>()->AnchoredPosition();
  // Level 9 recommends nothing, so its row is hidden and the box is 200 lower than the 826 of
  // level 31.
  Expect(boxOf(panel) == engine::Vec2(554, 626) && play == engine::Vec2(0, -180) &&
             !panel->Object().Child("Box/Need")->IsActive(),
         "without a recommended value the panel is shorter");
  // If both taps counted, level 9 would be in the list twice.
  game.TapTwice("Box/Play");
  game.RunSeconds(0.5f);
  Expect(started == std::vector<int>{kRecommended, kPlain}, "Play enters at once, and only once");
});

const Tour kBonusBox("OlderLobby.BonusBox", [](Session& game) {
  constexpr int kFreeBox = 7, kTimed = 15, kEarly = 3;
  game.Boot();
  PassLevelsUpTo(kTimed - 1, ShootPhase::Gold);
  OpenLobby(game);
  game.RunSeconds(1);
  // The lobby may have opened the next level's panel by itself. It has to go first, as its
  // Box/Play could be taken for the one under test.
  if (game.CanTap("LeveLEnterInfoForUseItem(Clone)/Box/Close")) game.Tap("LeveLEnterInfoForUseItem(Clone)/Box/Close");
  std::vector<int> loaded;
  // Spawns a fresh view for the level and gives it a callback that notes the row's number instead
  // of entering. The wait lets the view finish opening before it is tapped.
  const auto open = [&](int level) {
    const auto view = engine::Spawn(EnterView::kTemplate, GameView::root)->Get<EnterView>();
    view->showEnterView(*Tables().GetChallengeDataByID(level),
                        {nullptr, [&](const corvane::ChallengeDataDefine* row) { loaded.push_back(row->ID); }});
    game.RunSeconds(0.6f);
    return view;
  };

  open(kFreeBox);
  Expect(!game.CanTap("Box/Play"), "at the box's first level Play waits for the box");
  game.Tap("Box/Open");
  // The first look comes 0.3 seconds after the opening, before the half second is over, and the
  // tap comes after 0.9.
  game.RunSeconds(0.3f);
  Expect(!game.CanTap("Box/Play"), "and shows half a second after it opens");
  game.RunSeconds(0.6f);
  game.Shot("bonus_box_free");
  // The award is drawn by chance, so its range is checked and the text on screen is compared with
  // the number that was stored.
  const int bullets = Global::awardDic[kFreeBox];
  Expect(bullets >= 1 && bullets <= 3 && game.Sees(fmt::format("X{}", bullets)), "the free box gives a rifle bullets");
  game.TapTwice("Box/Play");
  game.RunSeconds(0.5f);
  Expect(loaded == std::vector<int>{kFreeBox}, "Play enters the level once");

  open(kTimed);
  game.Tap("Box/Open");
  game.WatchAdvert();
  game.RunSeconds(1);
  game.Shot("bonus_box_timed");
  const int seconds = Global::awardDic[kTimed];
  // There is a single entry although two boxes have been opened, so the award of level 7 must be
  // gone by now. The locked box further down must not add one either.
  Expect(Global::awardDic.size() == 1 && (seconds == 5 || seconds == 10 || seconds == 15) &&
             game.Sees(fmt::format("+{}s", seconds)),
         "after an advert a timed level's box gives more time");
  game.Tap("Box/Close");
  game.RunSeconds(0.5f);

  open(kEarly);
  game.Tap("Box/Open");
  game.RunSeconds(0.2f);
  game.Shot("bonus_box_locked");
  Expect(game.Sees("OPENS AT LEVEL 7") && Global::awardDic.size() == 1, "before its level the box only says when");
  game.Tap("Box/Close");
  game.RunSeconds(0.5f);
  // The one entry is level 7 from the first view; the other two were closed without Play.
  Expect(loaded.size() == 1, "closing enters nothing");
});

const Tour kLevelPages("OlderLobby.LevelPages", [](Session& game) {
  constexpr int kPassed = 29, kLevels = 60;
  game.Boot();
  PassLevelsUpTo(kPassed, ShootPhase::Gold);
  OpenLobby(game);
  const auto& rows = ChallengeManager::instance().commonChallengeData;
  // The keys are level numbers, and the list must start at 1 and rise. For the practice rows the
  // first key is enough to show that other kinds of level go there.
  Expect(!rows.empty() && rows.begin()->first == 1 && std::ranges::is_sorted(rows | std::views::keys) &&
             !ChallengeManager::instance().practiceChallengeData.empty() &&
             ChallengeManager::GetGameType(ChallengeManager::instance().practiceChallengeData.begin()->first) !=
                 GlobalTypes::GameType::Common,
         "the challenge rows are split into normal levels and the others, in order");
  StageList stages;
  for (int level = 1; level <= kLevels; ++level) stages.push_back(StageWrapperData::OfLevel(level));
  const auto view = engine::Spawn("Lobby/ChallengeView", GameView::root)->Get<ChallengeView>();
  view->showChallenge(stages, StandardStartWorker());
  game.RunSeconds(0.6f);
  game.Shot("level_pages");
  // A page holds thirty cells. The view opens on the second, with 31 to 60, and the arrow leads
  // back to 1 to 30.
  Expect(game.Sees("31") && game.Sees("60") && !game.Sees("LEVEL 13"), "it opens on the page of the next level");
  game.Tap("Box/Previous");
  game.RunSeconds(1);
  game.Shot("level_pages_first");
  const auto cellOf = [&](int level) {
    // The search stays inside the view because the lobby's map behind it has cells of the same
    // type. A cell on a page that is turned away counts as missing, and the result is then an
    // empty Ref.
    for (const auto& cell : view->Object().GetAllInChildren<ChallengeItem>()) {
      if (cell->m_LevelID == level && engine::Pointer::ReachablePoint(cell->Object())) return cell;
    }
    return engine::Ref<ChallengeItem>();
  };
  Expect(cellOf(1) && !cellOf(31), "the arrow turns back a page");
  // The cell is used unchecked, so the first page must be in view by now.
  game.TapObject(&cellOf(30)->Object());
  game.RunSeconds(0.6f);
  Expect(game.CanTap("Box/Play"), "a cell opens its level");
  // Both open panels have a Box/Close, so the full path names the one meant. The level's panel
  // lies on top and is closed first.
  game.Tap("LeveLEnterInfoForUseItem(Clone)/Box/Close");
  game.RunSeconds(0.6f);
  game.Tap("ChallengeView(Clone)/Box/Close");
  game.RunSeconds(0.6f);
  Expect(!game.Sees("LEVELS"), "the pages close");
});

}  // namespace
}  // namespace playtest
