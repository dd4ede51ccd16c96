/*
 * Builds projectiles in batches from a template loaded in the background and hands them out one at
 * a time. Outside hunts the scar template is loaded first, because each projectile gets its scar
 * while it is being built. A request that finds no projectile ready is kept and served once a
 * batch arrives. The loading callbacks share ownership of the manager, so it can outlive
 * clearInstance until they are done.
 */
#include "game/battle/projectile/arrow_manager.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/utils/orrin_utils.h"
#include "game/data/state/global_data_source.h"
#include "game/hud/feedback/arrow_scar.h"

namespace {

using Template = engine::Asset<engine::ObjectTemplate>;

void LoadTemplate(const std::string& path, ArrowLoader::TemplateLoaded loaded) {
  using Qel::Loader::ResLoaderMgr;
  const auto arrived = [loaded](const ResLoaderMgr::AnyAsset& asset, const std::string&, const std::string&) {
    loaded(asset.As<engine::ObjectTemplate>());
  };
  ResLoaderMgr::Instance().LoadAsync(path, {}, Qel::Loader::kBuiltIn, {}, {nullptr, arrived});
}

template <class Arrows>
void DestroyAll(Arrows& arrows) {
  // The list is emptied before its projectiles are destroyed, and those already gone are skipped.
  for (const auto& arrow : std::exchange(arrows, {})) {
    if (arrow) arrow->Object().Destroy();
  }
}

}  // namespace

void ArrowLoader::loadScar(TemplateLoaded ScarOk) { LoadTemplate("Prefabs/Arrow/arrow_scar", std::move(ScarOk)); }

void ArrowLoader::LoadTemplateAsync(TemplateLoaded OnLoaded) const {
  // Without a path the callback is never called, so a waiting request keeps waiting.
  if (!mPrefabPath.empty()) LoadTemplate(mPrefabPath, std::move(OnLoaded));
}

// A batch holds one more than asked for: a count of 5 makes 6.
ArrowManager::ArrowManager(const ArrowCfg& arrowCfg, int ArrowCount)
    : totalArrowCount(ArrowCount + 1), mArrowCfg(arrowCfg), ArrowGroup(engine::SceneObject::Create("ArrowGroup")) {
  _loader.init(arrowCfg.ResourceName, EquipType::Arrow);
}

std::shared_ptr<ArrowManager> ArrowManager::getInstance(const ArrowCfg& arrowCfg, int ArrowCount) {
  // A pool whose group has been destroyed is replaced as if there were none.
  if (!_arrowMgr || !_arrowMgr->ArrowGroup) {
    _arrowMgr.reset(new ArrowManager(arrowCfg, ArrowCount));
    // This cannot move into the constructor, since shared_from_this only works once a shared_ptr
    // owns the object.
    _arrowMgr->StartLoading();
  }
  return _arrowMgr;
}

void ArrowManager::StartLoading() {
  if (GlobalDataSource::Instance().IsHunt()) return LoadBatch();
  ArrowLoader::loadScar([self = shared_from_this()](Template scar) {
    self->ScarObj = std::move(scar);
    self->LoadBatch();
  });
}

void ArrowManager::LoadBatch() {
  _loader.LoadTemplateAsync([self = shared_from_this()](const Template& model) {
    // The group is gone if the battle was left meanwhile.
    if (model && self->ArrowGroup) self->ArrowLoaded(*model);
  });
}

void ArrowManager::ArrowLoaded(const engine::ObjectTemplate& model) {
  for (int i = 0; i < totalArrowCount; ++i) container.push_back(BuildArrow(model));
  preloadDone = true;
  // Nobody may have asked yet; then the batch just waits in the container.
  if (getOneArrow) Serve();
}

engine::Ref<ArrowObject> ArrowManager::BuildArrow(const engine::ObjectTemplate& model) const {
  const auto holder = engine::SceneObject::Create("Arrow", ArrowGroup);
  holder->SetLocalPosition(engine::kRight);
  const auto shape = model.Instantiate();
  shape->SetName("ArrowObj");
  OrrinUtils::AddChild(shape, holder);

  const auto arrow = holder->Add<ArrowObject>();
  arrow->m_objShape = shape;
  arrow->m_transHeader = shape->FindDeep(mArrowCfg.HeadNodeName);
  arrow->m_transHeaderTail = shape->FindDeep(mArrowCfg.HeadTailName);
  arrow->arrowTail = shape->FindDeep("pistolTrail");
  arrow->m_aniShape = shape->GetInChildren<engine::ClipPlayer>();
  arrow->m_rigid = shape->Get<engine::RigidBody>();
  if (arrow->m_rigid) arrow->m_rigid->gravity = false;
  arrow->SetArrowGo(shape->GetInChildren<engine::Collider>());
  if (ScarObj) arrow->scar = ScarObj->Instantiate()->Get<ArrowScar>();
  if (const auto head = arrow->m_transHeader) {
    if (arrow->scar) arrow->scar->addParent(head);
    // The centre node is taken as the middle, so 0.4 from centre to head makes a length of 0.8.
    arrow->m_fLength = 2 * glm::distance(shape->FindDeep(mArrowCfg.CenterNodeName)->Position(), head->Position());
  }
  holder->SetActive(false);
  return arrow;
}

void ArrowManager::getArrow(Requester one) {
  constexpr int kLargestRefill = 5;
  // Stored even if it can be met at once, because Serve calls the stored request.
  getOneArrow = std::move(one);
  if (!preloadDone) return;
  if (!container.empty()) return Serve();
  // Later batches are capped: a pool that began with 21 refills by 5, one that began with 3 by 3.
  totalArrowCount = std::min(totalArrowCount, kLargestRefill);
  LoadBatch();
}

void ArrowManager::Serve() {
  // Callers must make sure that the container is not empty.
  const engine::Ref<ArrowObject> arrow = container.front();
  container.pop_front();
  used.push_back(arrow);
  arrow->Object().SetActive(true);
  getOneArrow(arrow);
}

void ArrowManager::ClearAll() {
  DestroyAll(used);
  DestroyAll(container);
}

void ArrowManager::SafeClearAll() {
  used.clear();
  DestroyAll(container);
}
