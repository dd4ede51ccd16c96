/*
 * Edits the player's leaderboard name and country. OnInit clones one hidden item per country, and
 * each clone's object name holds its country code, which is how the selection is found again and
 * saved. Choosing a flag only moves the mark; nothing is stored until OnClickConfirm, and
 * OnClickClose drops the changes.
 */
#include "game/modes/ranking/user_rank_info_panel.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "engine/widget/text_input.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_panel.h"
#include "game/modes/ranking/top50_controller.h"
#include "proto/PlayerInfo.pb.h"

using corvane::Player;

ENGINE_REGISTER(UserRankInfoPanel, OnClickConfirm, OnClickClose);

// The item is a template to clone, so it stays hidden itself.
void UserRankInfoPanel::OnCreate() { goItem->SetActive(false); }

void UserRankInfoPanel::OnInit() {
  const auto entry = Player::Instance().MRankData();
  const std::string shown = entry ? entry->rankingsernum() : std::string();
  userName = engine::Replace(shown, RankingManager::kPlayerNamePrefix, "");
  inputName->SetValue(userName);
  const auto& countries = Tables().CountryData;
  // Without countries there are no flags to choose, but the name can still be edited.
  if (countries.empty()) return;
  // Runs one step past the end to add the default country: three countries give four items, with
  // the last one using UNFlag.
  for (size_t i = 0; i <= countries.size(); ++i) {
    const bool last = i == countries.size();
    const auto item = goItem->Instantiate(goItem->Parent());
    item->SetName(last ? std::string(RankingManager::DefaultUserCountryCode) : countries[i].CountryCode);
    const auto flag = item->ChildAt(1);
    flag->Get<engine::Image>()->sprite = last ? UNFlag : RankingCellController::GetFlagSprite(countries[i].CountryCode);
    // The click passes the item itself, and OnClickSelect works out its position from flagsList.
    flag->Get<engine::Button>()->clicked.Add(this, [this, item] { OnClickSelect(item); });
    item->ChildAt(0)->SetActive(false);
    item->SetActive(true);
    flagsList.push_back(item);
  }
  const std::string country = entry ? entry->country() : std::string();
  const auto own = std::ranges::find(flagsList, country, [](const auto& item) { return item->Name(); });
  // A country that matches no item leaves index at -1, so nothing is marked.
  if (own != flagsList.end()) {
    index = static_cast<int>(own - flagsList.begin());
    ShowMark(index, true);
  }
}

void UserRankInfoPanel::ShowMark(int at, bool shown) {
  // The range check lets callers pass an index of -1, as OnClickSelect does when nothing was
  // marked before.
  if (at >= 0 && at < static_cast<int>(flagsList.size())) flagsList[at]->ChildAt(0)->SetActive(shown);
}

void UserRankInfoPanel::OnClickSelect(engine::Ref<engine::SceneObject> item) {
  const auto found = std::ranges::find(flagsList, item);
  if (found == flagsList.end()) return;
  Qel::Sound::PlayClick();
  // The old mark is removed while index still points to it.
  ShowMark(index, false);
  index = static_cast<int>(found - flagsList.begin());
  ShowMark(index, true);
}

void UserRankInfoPanel::OnClickConfirm() {
  Qel::Sound::PlayClick();
  Player& player = Player::Instance();
  const auto entry = player.MRankData();
  // Without a marked item the country stays as it is.
  if (entry && index >= 0 && index < static_cast<int>(flagsList.size())) {
    const std::string& country = flagsList[index]->Name();
    if (country != entry->country()) player.SetRankCountry(country);
  }
  const std::string& name = inputName->Value();
  if (entry && name != entry->rankingsernum()) player.SetRankName(name);
  // Comes after both setters, so the ranking panel refreshes from the stored values.
  if (rankingPanel) rankingPanel->SetRankPlayerInfo();
  Object().Destroy();
}

void UserRankInfoPanel::OnClickClose() {
  Qel::Sound::PlayClick();
  Object().Destroy();
}
