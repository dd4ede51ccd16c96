#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/object_template.h"
#include "game/battle/flow/equip_loaders.h"
#include "game/data/tables/battle_settings.h"

class ArrowObject;

/// Loads the templates of a projectile and of the mark that it leaves.
class ArrowLoader : public EquipPrefabLoader {
 public:
  using TemplateLoaded = std::function<void(engine::Asset<engine::ObjectTemplate>)>;

  static void loadScar(TemplateLoaded ScarOk);
  void LoadTemplateAsync(TemplateLoaded OnLoaded) const;
};

/// The projectiles of one battle, made in batches. One that is handed out never comes back.
class ArrowManager : public std::enable_shared_from_this<ArrowManager> {
 public:
  using Requester = engine::Action<engine::Ref<ArrowObject>>;

  /// The arguments only count when there is no pool yet; a new one starts loading at once.
  static std::shared_ptr<ArrowManager> getInstance(const ArrowCfg& arrowCfg, int ArrowCount);
  /// Forgets the pool without destroying its projectiles.
  static void clearInstance() { _arrowMgr.reset(); }

  /// `one` gets a projectile now or when the next batch is there, unless a later request takes its place.
  void getArrow(Requester one);
  void ClearAll();
  /// Leaves the projectiles that were handed out where they are.
  void SafeClearAll();

 private:
  ArrowManager(const ArrowCfg& arrowCfg, int ArrowCount);

  void StartLoading();
  void LoadBatch();
  void ArrowLoaded(const engine::ObjectTemplate& model);
  engine::Ref<ArrowObject> BuildArrow(const engine::ObjectTemplate& model) const;
  void Serve();

  static inline std::shared_ptr<ArrowManager> _arrowMgr;

  std::deque<engine::Ref<ArrowObject>> container;
  std::vector<engine::Ref<ArrowObject>> used;
  /// The size of a batch.
  int totalArrowCount;
  ArrowLoader _loader;
  bool preloadDone = false;
  Requester getOneArrow;
  ArrowCfg mArrowCfg;
  /// None in hunts.
  engine::Asset<engine::ObjectTemplate> ScarObj;
  engine::Ref<engine::SceneObject> ArrowGroup;
};
