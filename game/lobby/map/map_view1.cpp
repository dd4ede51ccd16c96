/*
 * Builds the chapter map and moves it in each frame. showChallenge reads the level places once,
 * lays the levels out afresh, hands the pages to the scroller and places the sign, and then has
 * AnimAdd queue the sequence, which relies on that layout and sign. OnFrame glides the content,
 * covers the gaps past its ends and reads pictures ahead, but does nothing until showChallenge has
 * made the hunt's cell.
 */
#include "game/lobby/map/map_view1.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_page.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/scroll_view.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/map/map_page1.h"
#include "game/lobby/sequence/main_map_show_controller.h"
#include "game/ui/widgets/user_mono_class.h"

using engine::RectTransform;
using engine::Vec2;
using Qel::Data::PlayerProxy;

ENGINE_REGISTER(MapView1);

namespace {

/// The level past the highest that the player has passed, while it is open and on the map, else the highest.
int SignLevel(const ChapterLayout& layout) {
  // With 20 levels to a chapter and 2 chapters open, a highest of 39 gives 40, while a highest of
  // 40 stays 40, as 40 < 40 fails.
  const int highest = PlayerProxy::Instance().maxlevel();
  const bool nextIsOpen = highest < GlobalDataSource::Instance().chapter * GlobalDataSource::kLevelsPerChapter &&
                          layout.SlotOf(highest + 1);
  return nextIsOpen ? highest + 1 : highest;
}

}  // namespace

void MapView1::showChallenge(const StageList& challenge, StartWorker) {
  const BattleDataSource& battle = BattleDataSource::Instance();
  m_Parent = Object().Parent()->Parent();
  if (MapItsmsPosRoot) InitItemsPos();
  if (!animalCell) CreateAnimalCell();

  layout = ChapterLayout(plan, challenge);
  GlobalDataSource& shared = GlobalDataSource::Instance();
  // Passes on differences, not totals: 45 stars in the layout against 42 shared gives 3.
  shared.UpdateUseProgress(layout.stars - shared.starNumber, layout.medals - shared.medalNumber);
  // After a battle the old totals stay on show here, and AddReturnSteps queues ShowTotals behind
  // the currency flight.
  if (!battle.isLevelEnd) ShowTotals();

  const bool willReveal = battle.isLevelEnd && battle.isLevelEndID == Global::currLevel();
  ChallengeItem::unrevealedLevel = willReveal ? battle.isLevelEndID : 0;
  // The picture that would follow the last page: with 7 pages and 5 pictures it is number 2. The
  // set must hold at least one picture.
  NextPageBg->sprite = BgImages[layout.pages.size() % BgImages.size()];
  BGPage->sprite = BgImages.back();
  scroller->ShowPages(layout.pages);
  // Has to come before AnimAdd, which takes the opening scroll position from the sign and its
  // target from signLevel.
  PlaceSign();
  AnimAdd();
}

// The plan is copied out before the markers go. Once they are destroyed, showChallenge skips this
// call and keeps the plan for later showings.
void MapView1::InitItemsPos() {
  plan = PlanOf();
  MapItsmsPosRoot->Object().DestroyNow();
}

ChapterPlan MapView1::PlanOf() const {
  ChapterPlan pages{.PAGE_HEIGHT = MapItsmsPosRoot->Height(), .pictures = BgImages};
  for (const auto& page : MapItsmsPosRoot->Object().Children()) {
    auto& places = pages.itemsPos.emplace_back();
    for (const auto& place : page->Children()) places.push_back(RectTransform::Of(*place).AnchoredPosition());
  }
  return pages;
}

// Works on a layout of its own, so the map's state is untouched. An empty result also stands for
// "cannot tell": the markers are gone, or there are no pictures or pages.
std::vector<engine::Asset<engine::Sprite>> MapView1::PicturesNotDrawnOnOpening(const StageList& challenge) const {
  if (!MapItsmsPosRoot || BgImages.empty()) return {};
  const ChapterLayout opening(PlanOf(), challenge);
  if (opening.pages.empty()) return {};
  // Every page is drawn that a cell shows, and the cells cover the view and a page more; the pages past the ends are
  // drawn wherever the view is.
  std::vector<engine::Asset<engine::Sprite>> drawn{BgImages[opening.pages.size() % BgImages.size()], BgImages.back()};
  // The map opens at the level to play, or else at the sign, and glides to the sign.
  const auto pageOf = [&](int level) {
    const auto slot = opening.SlotOf(level);
    return slot ? slot->page : 0;
  };
  const int signPage = pageOf(SignLevel(opening));
  const int startPage = opening.SlotOf(Global::currLevel()) ? pageOf(Global::currLevel()) : signPage;
  // The range spans the whole glide, plus a page at each end: a sign on page 4 and a start on page
  // 2 give pages 1 to 5, cut to the pages that exist.
  const int from = std::max(std::min(signPage, startPage) - 1, 0);
  const int to = std::min<int>(std::max(signPage, startPage) + 1, std::ssize(opening.pages) - 1);
  for (int page = from; page <= to; ++page) {
    drawn.push_back(opening.pages[page]->Bg);
  }
  std::vector<engine::Asset<engine::Sprite>> left;
  for (const auto& picture : BgImages) {
    if (std::ranges::find(drawn, picture) == drawn.end()) left.push_back(picture);
  }
  return left;
}

// Shares the sign's parent, so that both are placed in the same coordinates. It stays hidden until
// UpdateAnimLevelData shows it.
void MapView1::CreateAnimalCell() {
  const auto cell = engine::Spawn(ChallengeItem::kTemplate, CurLevelSign->Object().Parent());
  cell->SetName("AnimalItem");
  cell->SetActive(false);
  animalCell = cell->Get<ChallengeItem>();
}

void MapView1::ShowTotals() {
  GlobalDataSource& shared = GlobalDataSource::Instance();
  shared.showStarNumber = shared.starNumber;
  shared.showMedalNumber = shared.medalNumber;
  m_Parent->Child("TOP/Point/UITopInfo/topLeft/User")->Get<UserMonoClass>()->UpdateUnm();
}

// The sign starts on the current level if that is on the map, and signLevel keeps where it
// belongs. With level 12 just passed and 13 open, it stands on 12 until the sign step moves it to
// 13.
void MapView1::PlaceSign() {
  signLevel = layout.PlaceOf(SignLevel(layout));
  CurLevelSign->SetAnchoredPosition(layout.SlotOf(Global::currLevel()) ? layout.PlaceOf(Global::currLevel())
                                                                       : signLevel);
  CurLevelSign->Object().SetAsLastSibling();
}

// With a screen of 1200, a ratio of 2/3 and content of 3000, a place at 2000 gives 1200, and one
// at 2900 is held to 1800, where the content ends. A place at 500 gives -300, as there is no lower
// bound here.
float MapView1::ScrollHeightOf(Vec2 place) const {
  const float screenHeight = ScreenSizeNode->Height();
  return std::min(place.y - screenHeight * CUR_LEVEL_IN_SCREEN_RATIO, scroller->GetContentSize().y - screenHeight);
}

int MapView1::ShownHunt() const {
  const int highest = PlayerProxy::Instance().maxlevelAnimal();
  // With no hunt passed, highest is 0 and the maximum lifts next to the first hunt's number.
  const int next = std::max(highest + 1, GlobalDataSource::kFirstAnimalLevel);
  const bool isOnMap =
      Tables().GetLevelByID(next) && layout.SlotOf(GlobalDataSource::Instance().GetJumpAnimal_Level(next));
  return isOnMap ? next : highest;
}

Vec2 MapView1::PlaceOfHunt(int animalLevelID) const {
  constexpr float kLeft = 160, kRight = 470;
  const int link = GlobalDataSource::Instance().GetJumpAnimal_Level(animalLevelID);
  // Only the height comes from the linked level; the side follows from whether its number is odd
  // or even.
  return {link % 2 != 0 ? kLeft : kRight, layout.PlaceOf(link).y};
}

void MapView1::ShowAnimation1(int animalLevelID) { UpdateAnimLevelData(animalLevelID, 0, true); }

void MapView1::ShowAnimation(int animalLevelID) { UpdateAnimLevelData(animalLevelID, -kHuntTilt, false); }

void MapView1::UpdateAnimLevelData(int ID, float extraTurn, bool isOpen) {
  const Vec2 place = PlaceOfHunt(ID);
  const bool isOnLeft = place.x < scroller->GetContentSize().x / 2;
  animalCell->UpdateLevelItem(ID);
  RectTransform::Of(animalCell->Object()).SetAnchoredPosition(place);
  // ShowAnimation1 leaves a tilt of 15 on the left and -15 on the right. ShowAnimation takes a
  // further 15 off, which gives 0 and -30.
  animalCell->Object().SetLocalEuler({0, 0, (isOnLeft ? kHuntTilt : -kHuntTilt) + extraTurn});
  animalCell->Object().SetActive(isOpen);
  animalCell->go_Animal->ResetLocalPose();
}

void MapView1::OnFrame() {
  if (!animalCell) return;
  Glide(normalstartjump, timer1, signLevel);
  // Runs after the sign's glide, so it has the last word on the position while both are set.
  if (animalstartjump && ShownHunt() != 0) Glide(animalstartjump, timer2, PlaceOfHunt(ShownHunt()));
  ReadPicturesAhead();

  const float bottom = scroller->getContentAnchoredPosition().y;
  // The content's y is negative when scrolled up: at -1000, a screen of 1200 and content of 2000
  // leave a gap of 200 for the cloud to fill.
  const float gapAbove = std::max(ScreenSizeNode->Height() - bottom - scroller->GetContentSize().y, 0.0f);
  Cloud->SetAnchoredPosition({Cloud->AnchoredPosition().x, -gapAbove});
  Cloud->SetHeight(gapAbove);
  RectTransform& below = BGPage->Transform();
  below.SetAnchoredPosition({below.AnchoredPosition().x, bottom - below.Height()});
}

void MapView1::ReadPicturesAhead() {
  // Not every page's picture is on the device: while the player scrolls, those of the pages next to the view are
  // read on other threads, so that no frame waits for one as its page comes into view.
  const float bottom = scroller->getContentAnchoredPosition().y;
  // Stored on each call, even when nothing is read, so that movement by a glide or a step is not
  // later taken for the player's.
  const std::optional<float> before = std::exchange(lastBottom, bottom);
  const bool byPlayer =
      BattleDataSource::Instance().MainMapShowController().isOver() && !normalstartjump && !animalstartjump;
  const bool scrolled = before && *before != bottom && byPlayer;
  // With pages 1000 high, a bottom of -2500 is page 2, and pages 1 to 4 are read, as far as they
  // exist.
  const int page = static_cast<int>(std::floor(-bottom / plan.PAGE_HEIGHT));
  if (!scrolled || page == readAround) return;
  readAround = page;
  std::vector<std::shared_ptr<engine::SpritePage>> pictures;
  for (int near = std::max(page - 1, 0); near <= std::min<int>(page + 2, std::ssize(layout.pages) - 1); ++near) {
    const auto picture = std::dynamic_pointer_cast<engine::SpritePage>(layout.pages[near]->Bg->GetTexture());
    if (picture) pictures.push_back(picture);
  }
  engine::SpritePage::Preload(pictures);
}

void MapView1::Glide(bool& running, float& timer, Vec2 place) {
  if (!running) return;
  timer += engine::Time::Delta();
  const Vec2 goal(0, -ScrollHeightOf(place));
  // The timer is the share of the remaining way covered in a frame, so the glide speeds up and
  // lands exactly on the goal once a second has passed.
  scroller->setContentAnchoredPosition(glm::mix(scroller->getContentAnchoredPosition(), goal, std::min(timer, 1.0f)));
  running = timer <= 1;
}
