/*
 * Swaps the materials on a mate's model piece by piece, first for the whole mate in `OnInit` and
 * then for single pieces as messages arrive.
 */
#include "game/progression/mates/game_mate_ctrl.h"

#include "engine/message/bus.h"
#include "engine/render/renderer.h"
#include "engine/scene/registration.h"
#include "game/data/tables/data_manager.h"
#include "game/progression/mates/mate_common.h"

ENGINE_REGISTER(GameMateCtrl);

void GameMateCtrl::OnCreate() {
  engine::Bus::ListenPermanently(mates::kEquipmentMessage, this,
                                 [this](int id, bool complete) { SetMateEquipmentInfo(id, complete); });
}

void GameMateCtrl::OnDestroy() { engine::Bus::Remove(mates::kEquipmentMessage, this); }

void GameMateCtrl::OnInit(int mateId) {
  constexpr std::string_view kLightDirection = "_LightDir";
  curGameMate = Tables().GetGameMateByID(mateId);
  // Equal sizes let one index serve both lists in `SetMateEquipmentInfo`. An owned mate fails this
  // test too and keeps the model's own materials.
  isDataCorrect = curGameMate && !mates::IsOwned(mateId) && goEquipments.size() == curGameMate->equipments.size();
  if (!isDataCorrect) return;
  // The direction comes from the standard material, and only the fourth component differs between
  // the two.
  matCartoon->SetVector(kLightDirection, {engine::Vec3(matStandard->GetVector(kLightDirection)), offsetW});
  for (const int id : curGameMate->equipments) SetMateEquipmentInfo(id, mates::IsComplete(id));
}

void GameMateCtrl::SetMateEquipmentInfo(int equipmentId, bool complete) {
  // Messages can arrive before `OnInit` has set a mate.
  if (!isDataCorrect) return;
  for (size_t i = 0; i < goEquipments.size(); ++i) {
    if (curGameMate->equipments[i] != equipmentId) continue;
    if (const auto piece = goEquipments[i]->Get<engine::Renderer>()) {
      piece->SetSharedMaterial(complete ? matStandard : matCartoon);
    }
  }
}
