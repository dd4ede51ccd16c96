/*
 * Plays short scripted checks of single widgets, each a named Tour whose function acts through the
 * Session it is given. Three of them load the WidgetGallery scene and swipe or tap its list, pages
 * and carousel; the others bring up one panel or notice over the booted game. Each tour boots
 * first, runs simulated frames after an action so that it can take effect, and then compares the
 * widget's state or the visible texts through Expect, which ends the tour with a Failure.
 */
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/text.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/rewards/item_tips/ui_get_tips.h"
#include "game/ui/lists/carousels.h"
#include "game/ui/lists/page_view.h"
#include "game/ui/lists/scrollable_cell.h"
#include "game/ui/popups/open_gold_box_ctrl.h"
#include "game/ui/popups/ui_tips.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using engine::Scenes;

void OpenGallery(Session& game) {
  game.Boot();
  Scenes::LoadNow("WidgetGallery");
  game.RunFrames();
}

/// The gallery's cells are plain ones, so their numbers are written from here.
void LabelCells(const ScrollableAreaController& list) {
  for (const auto& cell : list.CellsInUse()) {
    if (const int* item = cell->DataAs<int>())
      cell->Object().GetInChildren<engine::Text>()->text = fmt::format("Item {}", *item);
  }
}

std::vector<std::any> Numbers(int count) {
  std::vector<std::any> numbers;
  for (int number = 1; number <= count; ++number) numbers.emplace_back(number);
  return numbers;
}

// The path is centred on the widget, so both ends lie equally far from its middle: a travel of
// -324 pixels starts 162 right of the centre and ends 162 left of it. The extra second gives the
// scrolling time to settle.
void SwipeOn(Session& game, const engine::Component& widget, engine::Vec2 travel) {
  const engine::Vec2 from = engine::ScreenCenter(widget.Object()) - travel / 2.0f;
  game.Drag(from, from + travel);
  game.RunSeconds(1);
}

const Tour kLongList("WidgetGallery.List", [](Session& game) {
  OpenGallery(game);
  const auto list = Scenes::Find("List")->Get<ScrollableAreaController>();
  list->Init();
  list->InitializeWithData(Numbers(100));
  SwipeOn(game, *list, game.At(0, 0.25f));
  LabelCells(*list);
  Scenes::FindFirst<UITips>()->PlayAnimation(UITips::TipType::NoAds);
  game.RunSeconds(0.5f);
  game.Shot("widget_gallery");
  Expect(list->CellsInUse().size() == 6 && list->CellsInUse().front()->DataIndex() > 2,
         "six cells show the scrolled list");
  // Sees matches parts of a text, so "Item 50" would pass for "Item 5"; ruling it out tells the
  // top of the list from its middle.
  for (const auto& [position, text] : {std::pair(0.0f, "Item 100"), {1.0f, "Item 5"}}) {
    list->Get<engine::ScrollView>()->SetVerticalPosition(position);
    game.RunFrames(2);
    // A cell that now stands for another number keeps its old text until it is labelled again.
    LabelCells(*list);
    Expect(game.Sees(text) && !game.Sees("Item 50"), "either end of the list can be reached");
  }
});

const Tour kPages("WidgetGallery.Pages", [](Session& game) {
  OpenGallery(game);
  const auto pages = Scenes::FindFirst<PageView>();
  pages->InitializeWithData(Numbers(5));
  // On a screen 540 wide this is 108 pixels, and the next drag is 324.
  SwipeOn(game, *pages, game.At(-0.2f, 0));
  Expect(pages->CurrentPage() == 0, "a short drag springs back");
  SwipeOn(game, *pages, game.At(-0.6f, 0));
  // The content moves left by one cellWidth per page, so page 1 rests at about -cellWidth.
  Expect(pages->CurrentPage() == 1 && std::abs(pages->getContentAnchoredPosition().x + pages->cellWidth) < 1,
         "a longer drag snaps to the next page");
});

const Tour kCarousel("WidgetGallery.Carousel", [](Session& game) {
  OpenGallery(game);
  const auto carousel = Scenes::FindFirst<ScrollViewListener>();
  game.TapTwice("Right");
  game.RunSeconds(1);
  Expect(carousel->CurIndex == 1, "a second tap during a step is ignored");
  // The first flick goes from 1 to 2; the second finds no further page.
  for (int flick = 0; flick < 2; ++flick) SwipeOn(game, *carousel, game.At(-0.4f, 0));
  Expect(carousel->CurIndex == 2 && Scenes::Find("Cards")->LocalPosition().x == -440, "flicks stop at the last page");
});

const Tour kGoldBox("GoldBox", [](Session& game) {
  game.Boot();
  const int before = corvane::Player::Instance().Dollars();
  int received = 0;
  const auto box = engine::Spawn("UnPack/OpenGoldBox")->Get<OpenGoldBoxCtrl>();
  box->golds = 120;
  box->OnReceivedGolds = {nullptr, [&] { ++received; }};
  box->OnEnter();
  game.WaitToSee("120");
  game.Shot("gold_box");
  // The skipped advert must pay nothing and leave the button usable; the watched one then pays 4
  // times 120, which is 480.
  game.Tap("Double");
  game.SkipAdvert();
  game.Tap("Double");
  game.WatchAdvert();
  game.RunSeconds(4);
  Expect(corvane::Player::Instance().Dollars() == before + 480 && received == 1,
         "only the watched advert pays, four times over");
});

const Tour kItemTips("ItemTips", [](Session& game) {
  constexpr int kItems = 6;
  game.Boot();
  int completions = 0;
  const auto tips = engine::Spawn("UnPack/UIGetTips")->Get<UIGetTips>();
  // Six level items, the weapon and the bullets make eight cards.
  tips->maxCount = kItems + 2;
  tips->OnComplete = {nullptr, [&] { ++completions; }};
  tips->InitPos(kItems + 1);
  for (int item = 1; item <= kItems; ++item) tips->OnInIt({1, item, GetItemType::AddLevelItem}, {}, {}, {}, {});
  tips->OnInitWeapon({1, 31, GetItemType::Other});
  tips->OnInIt({25, 1, GetItemType::AddBullet}, {}, {}, {}, {});
  game.RunSeconds(0.5f);
  game.Shot("item_tips");
  Expect(game.Sees("+25") && completions == 0, "the cards stay a moment");
  game.RunSeconds(2);
  Expect(!tips && completions == 1, "the panel closes once, when the last card has arrived");
});

const Tour kInterstitialNotice("InterstitialNotice", [](Session& game) {
  constexpr std::string_view kNotice = "Viewing advertisement，you can skip it 5 seconds later";
  game.Boot();
  bool announced = false;
  UIManager::OnPlayInterstitialAd({nullptr, [&] { announced = true; }});
  game.RunSeconds(0.6f);
  game.Shot("interstitial_notice");
  Expect(game.Sees(kNotice) && !announced, "the notice comes before the advert");
  // Both are needed: the callback has run and the notice has gone, in whichever order.
  game.WaitUntil("the notice to go", [&] { return announced && !game.Sees(kNotice); });
});

}  // namespace
}  // namespace playtest
