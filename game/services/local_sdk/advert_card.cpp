/*
 * Spawns the card as the modal object, moves its bar and countdown by modal time each frame, and
 * hands the outcome to `onClosed`.
 */
#include "game/services/local_sdk/advert_card.h"

#include "engine/scene/application.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"

namespace com::tessro {
namespace {

engine::Ref<AdvertCard> showing;

}  // namespace

ENGINE_REGISTER(AdvertCard, OnClickSkip);

void AdvertCard::Show(bool rewarded, std::function<void(bool)> onClosed) {
  const engine::Ref<engine::SceneObject> root = engine::Spawn("Services/AdvertCard");
  root->KeepAcrossScenes();
  showing = root->Get<AdvertCard>();
  showing->onClosed = std::move(onClosed);
  showing->rewardHint->SetActive(rewarded);
  engine::Application::SetModal(root);
}

bool AdvertCard::IsShowing() { return static_cast<bool>(showing); }

void AdvertCard::OnFrame() {
  const float elapsed = std::min(engine::Application::ModalSeconds(), kSeconds);
  progress->fillAmount = elapsed / kSeconds;
  // Rounding up shows 2 after 0.5 seconds and 1 after 1.2; the floor of 1 keeps a 0 from appearing
  // at the end.
  countdown->text = std::to_string(std::max(1, static_cast<int>(std::ceil(kSeconds - elapsed))));
  if (elapsed >= kSeconds) Close(true);
}

void AdvertCard::Close(bool watched) {
  // An empty `onClosed` means the card has already closed, so a skip and the timer cannot both
  // report.
  if (!onClosed) return;
  Object().Destroy();
  std::exchange(onClosed, nullptr)(watched);
}

}  // namespace com::tessro
