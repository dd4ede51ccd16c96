#include "game/ui/system/loading_view.h"

#include "engine/message/bus.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_page.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "engine/widget/graphic.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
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
  // Made once while hidden, so that its labels take the player's wording now and their glyphs are drawn in the
  // background long before the frame that first shows it.
  goCanvas->SetActive(true);
  goCanvas->SetActive(false);
  for (const auto& text : goCanvas->GetAllInChildren<engine::Text>(engine::Inactive::Include)) text->PrepareGlyphs();
}

void LoadingView::GetProgress(bool show) {
  m_CloseHide = !show;
  if (!show) return;
  OrrinAnimUtility::SafePlay(Get<engine::ClipPlayer>(), "LoadingFadeIn");
  // The cover outlives the scene that it hides, and would otherwise read its pages again.
  engine::SpritePage::KeepPagesInUse(true);
  // What the scene under it freed would stay resident beside its page and all that the next scene reads.
  engine::Application::ReturnFreedMemory();
  m_LastUpdateTime = engine::Time::Real();
  m_IsUpdate = true;
  OnShowBanner();
}

void LoadingView::OnFrame() {
  if (!m_IsUpdate && !StaticObjectManager::goField) ReadPagesAhead();
  ReadyUnderCover();
  if (!m_IsUpdate || !m_CloseHide) return;
  if (engine::Time::Real() - m_LastUpdateTime <= Ludra::GlobalConstans::LoadingDuring) return;
  if (!engine::Graphics::DrawsWholeViews()) return;
  OnHideBanner();
  OrrinAnimUtility::SafeStop(Get<engine::ClipPlayer>());
  m_IsUpdate = false;
  goCanvas->SetActive(false);
  engine::Graphics::SetCoveredByOverlay(false);
  engine::Graphics::SetHiddenByOverlay(false);
  engine::SpritePage::KeepPagesInUse(false);
  StaticObjectManager::CanAllowSceneActivation();
}

// Putting the cover up then only sends its pages to the device. They are read while it is hidden between battles: a
// battle, which takes the most memory, would hold them all the while.
void LoadingView::ReadPagesAhead() {
  for (const auto& image : goCanvas->GetAllInChildren<engine::Image>(engine::Inactive::Include)) {
    const auto page =
        image->sprite ? std::dynamic_pointer_cast<engine::SpritePage>(image->sprite->GetTexture()) : nullptr;
    if (page && !page->IsOnDevice() && !page->IsReading()) page->ReadAhead();
  }
}

// The battle is drawn under the cover once its pages are on the device, so that drawing it never waits for one, and
// its texts' glyphs are drawn a few a frame before that: each costs milliseconds, and a frame that waits for many
// would stop the cover's movement. The first frame that finds none left draws the battle. Panels that are made under
// the cover after that, such as a hunt's briefing, have theirs drawn the same way until it lifts.
void LoadingView::ReadyUnderCover() {
  constexpr int kGlyphsPerFrame = 2;
  const auto group = goCanvas->Get<engine::GroupAlpha>();
  const bool covers = m_IsUpdate && goCanvas->IsActive() && (!group || group->alpha >= 1);
  if (!covers) glyphsReady = false;
  if (covers && m_CloseHide) {
    int left = kGlyphsPerFrame;
    for (const auto& text : engine::Scenes::FindAll<engine::Text>(engine::Inactive::Include)) {
      if ((left -= text->DrawGlyphsAhead(left)) == 0) break;
    }
    glyphsReady |= left == kGlyphsPerFrame;
  }
  engine::Graphics::SetCoveredByOverlay(covers && (!m_CloseHide || !glyphsReady || engine::SpritePage::IsSending()));
  engine::Graphics::SetHiddenByOverlay(covers);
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
