/*
 * Fills in the popup on its first frame and wires its two buttons: the background one just closes
 * it, while the enter button also hides m_NewGuide and sets the main map's show controller
 * playing. The level position and the head icon's name come from the shared battle data and are
 * read once, so later changes there don't show.
 */
#include "game/ui/popups/guide_pabel_class.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/sequence/main_map_show_controller.h"

ENGINE_REGISTER(GuidePabelClass);

void GuidePabelClass::OnFirstFrame() {
  constexpr int kHuntText = 40007;
  constexpr float kTilt = -15;
  // Cleared first, so that a click runs only the handler added here.
  m_bgButton->clicked.Clear();
  m_bgButton->clicked.Add(this, [this] { Close(); });
  m_enterButton->clicked.Clear();
  m_enterButton->clicked.Add(this, [this] { Enter(); });
  // D2 pads to two digits, so the fallback reads "HUNT 01".
  m_text->text = engine::Format(Global::GetLanguage(kHuntText, "HUNT {0:D2}"), 1);

  const BattleDataSource& battle = BattleDataSource::Instance();
  // Without a first animal level the button keeps its place.
  if (battle.firstAnimalLevel) m_enterButton->Object().SetPosition(battle.firstAnimalLevel->Object().Position());
  const auto heads = GlobalDataSource::Instance().GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::AnimalIcon);
  if (const auto head = heads->GetSprite(battle.animalHeadIconName)) aniHead->sprite = head;
  Object().SetLocalEuler({0, 0, kTilt});
}

void GuidePabelClass::Enter() {
  m_NewGuide->SetActive(false);
  Close();
  BattleDataSource::Instance().MainMapShowController().Play();
}
