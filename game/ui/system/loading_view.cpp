#include "game/ui/system/loading_view.h"

#include "engine/message/bus.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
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

/// Starts reading those of the cover's pages that every scene keeps and that are not on the device, and unless
/// `keptOnly` starts sending the others; true once the first are read and the others sent.
bool ReadCoverPages(const engine::SceneObject& cover, bool keptOnly) {
  bool read = true;
  for (const auto& image : cover.GetAllInChildren<engine::Image>(engine::Inactive::Include)) {
    const auto page =
        image->sprite ? std::dynamic_pointer_cast<engine::SpritePage>(image->sprite->GetTexture()) : nullptr;
    if (!page || page->IsOnDevice()) continue;
    if (page->IsKept()) {
      page->ReadAhead();
      read &= page->IsReadAhead();
    } else if (!keptOnly) {
      // Read whole, its copy would lie beside the one on the device and all that the scene under the cover holds.
      engine::SpritePage::SendInParts(page);
      read = false;
    }
  }
  return read;
}

}  // namespace

ENGINE_REGISTER(LoadingView);

void LoadingView::OnCreate() {
  engine::Bus::ListenPermanently("LoadingProgress", this, [this](bool show) { GetProgress(show); });
  // Made once while hidden, so that its labels take the player's wording now and their glyphs are drawn in the
  // background long before the frame that first shows it.
  goCanvas->SetActive(true);
  goCanvas->SetActive(false);
  for (const auto& text : goCanvas->GetAllInChildren<engine::Text>(engine::Inactive::Include)) text->PrepareGlyphs();
  // Its programs too: compiled in the frame that puts it up, they would lie beside the scene under it and its page.
  std::vector<engine::GpuProgram::Variant> programs;
  for (const auto& graphic : goCanvas->GetAllInChildren<engine::Graphic>(engine::Inactive::Include)) {
    if (graphic->material) programs.push_back({*graphic->material});
  }
  engine::GpuProgram::Prepare(programs);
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
  // The kit's pages, which stay once sent, are read while the cover is hidden, so that the first frame to draw one,
  // the lobby's among them, only sends it.
  if (!m_IsUpdate && engine::Graphics::IsStarted()) ReadCoverPages(*goCanvas, true);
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

// The others are sent only once a battle is asked for, so that the lobby does not hold them all the while, and a few
// strips a frame, so that no copy of one read whole lies beside the lobby and the page on the device. A battle that is
// left holds its own pages until its field is replaced: the cover's are then read as it goes up, so that no copy of
// them lies beside those.
bool LoadingView::ReadPagesAhead() {
  const auto overlay = engine::Scenes::FindFirst<LoadingView>();
  if (!overlay || overlay->m_IsUpdate || StaticObjectManager::goField || !engine::Graphics::IsStarted()) return true;
  return ReadCoverPages(*overlay->goCanvas, false);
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
