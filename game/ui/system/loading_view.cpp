#include "game/ui/system/loading_view.h"

#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/core/mediator_plug.h"
#include "game/core/orrin_facade.h"
#include "game/core/utils/orrin_anim_utility.h"
#include "game/services/adverts/ad_manager.h"
#include "game/ui/framework/global_constans.h"

/// Takes the loading notifications, none of which needs an answer.
class LoadingMediator : public engine::Mediator {
 public:
  using Mediator::Mediator;

 private:
  std::vector<std::string_view> Interests() const override {
    return {UMessage::LoadingView, UMessage::LoadingPro, UMessage::LoadingMute};
  }
};

namespace {

const auto kPlugged = Qel::Entity::MediatorType::Of<LoadingMediator>(Qel::Entity::MediatorEnum::Loading);

}  // namespace

ENGINE_REGISTER(LoadingView);

void LoadingView::OnCreate() {
  engine::Bus::ListenPermanently("LoadingProgress", this, [this](bool show) { GetProgress(show); });
  goCanvas->SetActive(false);
}

void LoadingView::GetProgress(bool show) {
  m_CloseHide = !show;
  if (!show) return;
  OrrinAnimUtility::SafePlay(Get<engine::ClipPlayer>(), "LoadingFadeIn");
  m_LastUpdateTime = engine::Time::Real();
  m_IsUpdate = true;
  OnShowBanner();
}

void LoadingView::OnFrame() {
  if (!m_IsUpdate || !m_CloseHide) return;
  if (engine::Time::Real() - m_LastUpdateTime <= Ludra::GlobalConstans::LoadingDuring) return;
  OnHideBanner();
  OrrinAnimUtility::SafeStop(Get<engine::ClipPlayer>());
  m_IsUpdate = false;
  goCanvas->SetActive(false);
  StaticObjectManager::CanAllowSceneActivation();
}

float LoadingView::SecondsLeft() {
  const auto overlay = engine::Scenes::FindFirst<LoadingView>();
  if (!overlay || !overlay->m_IsUpdate) return 0;
  return static_cast<float>(overlay->m_LastUpdateTime + Ludra::GlobalConstans::LoadingDuring - engine::Time::Real());
}

void LoadingView::OnShowBanner() {
  if (const auto adverts = corvane::AdManager::instance) adverts->ShowMediumRectangle(0, 0, 0, 0, 0);
}

void LoadingView::OnHideBanner() {
  if (const auto adverts = corvane::AdManager::instance) adverts->HideMediumRectangle();
}
