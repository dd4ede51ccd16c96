/*
 * Turns a table row into a target on stage: spawns the template, binds the components found on it,
 * loads its clips and sets its place. GetTarget drives the build in a fixed order, because
 * InitInfo stores the row pointer and the shape that the later steps use without a check.
 * InitAnimal places rows with a Type of zero or more, and the Pos fields place the rest. Range
 * targets are then placed by PlaceOnRange, which shows distance marks and hides the others;
 * TakeStage places a target again and activates it.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/core/utils/qel_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/devtools/layout/camera_move_controller.h"
#include "game/hud/health/role_haemal_strand_ctrl.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/birds/bird_animator_controller.h"
#include "game/targets/birds/level_flock_controller.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/quality/renderer_gathers.h"
#include "game/targets/zones/lifebar_manager.h"
#include "game/ui/framework/global_constans.h"

namespace {

// Figures that give way to the template of the mate the player has selected.
constexpr std::string_view kMateFigures[] = {"Woman_Warrior", "Mate_BunnyGirl", "Mate_Police", "Mate_Punk",
                                             "Mate_Sport"};

/// A row's `ResourceName`. That of a figure may be "template#clips#number".
struct ResourceChoice {
  std::string name;
  std::string overrideClips;
  int overrideNumber = 0;
};

// Splits the name when it has exactly three parts and the first is not empty. "Mate_Punk#dance#2"
// gives template Mate_Punk, clips dance and number 2, while "Deer#2" is kept whole as the name. An
// unreadable number becomes 0.
ResourceChoice ChooseResource(const std::string& resourceName) {
  const auto parts = engine::Split(resourceName, '#');
  if (parts.size() != 3 || parts[0].empty()) return {resourceName};
  ResourceChoice choice{parts[0], parts[1], engine::ParseInt(parts[2]).value_or(0)};
  if (corvane::ContrastTest::AddGameMate() && std::ranges::count(kMateFigures, choice.name) > 0) {
    if (const auto* mate = Tables().GetGameMateByID(corvane::Player::Instance().CurMateSelect())) {
      choice.name = mate->resourceName;
    }
  }
  return choice;
}

engine::Asset<engine::StateMachine> LoadMachine(const std::string& name) {
  return Qel::Data::CommonDefines::IsEmptyString(name)
             ? nullptr
             : engine::Resources::Load<engine::StateMachine>("Animators/" + name);
}

engine::Asset<engine::Clip> LoadClip(const std::string& name) {
  return engine::Resources::Load<engine::Clip>("Prefabs/AnimationClips/" + name);
}

// Takes a copy because resize changes it. Short lists are padded with zeros and extra numbers
// dropped, so {4, 2} becomes (4, 2, 0).
engine::Vec3 VectorOf(std::vector<float> numbers) {
  numbers.resize(3);
  return {numbers[0], numbers[1], numbers[2]};
}

}  // namespace

std::string TargetObject::TemplatePath(const corvane::TargetDataDefine& row) {
  const std::string_view folder = row.Type == kRangeType ? targetPathNormal : targetPathAnimation;
  return engine::Format(folder, ChooseResource(row.ResourceName).name);
}

std::shared_ptr<TargetObject> TargetObject::GetTarget(const corvane::TargetDataDefine& row, TargetManager& targetMgr,
                                                      const TargetPlacement& placement) {
  const ResourceChoice resource = ChooseResource(row.ResourceName);
  const auto shape = engine::Spawn(TemplatePath(row), placement.parent);
  mMarkable = placement.markable;

  auto target = std::make_shared<TargetObject>();
  // Set before the Init steps, since InitBirdInfo and PlaceAtDepth follow this pointer without a
  // check.
  target->mTargetMgr = &targetMgr;
  target->InitInfo(row, shape, placement);
  target->InitData();
  if (const auto clips = LoadMachine(resource.overrideClips); clips && target->aniPlayer) {
    target->aniPlayer->SetTargetOverrideAnim(clips, resource.overrideNumber);
  }
  target->InitBirdInfo();
  target->InitClips();
  target->FindArrowRoot("root");
  if (target->IsRangeTarget()) target->PlaceOnRange(placement.markable);
  // This machine is optional: row 1203 looks for "Animators/1203", and the shape gets an Animator
  // when that loads.
  if (const auto machine = LoadMachine(std::to_string(row.ID))) {
    target->animator = shape->GetOrAdd<engine::Animator>();
    target->animator->SetMachine(machine);
  }
  if (target->normalBehavior) target->hpManger = LifebarManager::CreatLifebar(target, placement.userPosition);
  return target;
}

// Keeps a pointer to the row and not a copy, so the row must outlive the target.
void TargetObject::InitInfo(const corvane::TargetDataDefine& row, engine::Ref<engine::SceneObject> shape,
                            const TargetPlacement& placement) {
  m_targetData = &row;
  m_objShape = m_trans = shape;
  m_shape = shape->GetOrAdd<TargetData>();
  m_shape->targetDataID = row.ID;
  targetCtrl = shape->Get<corvane::TargetController>();
  FatherObj = placement.father;
  mShootRound = placement.round;
  isNecessary = placement.isNecessary;
  // The fraction is cut off: a Life of 15 with a coefficient of 1.5 gives 22.
  m_life = MaxLife = static_cast<int>(static_cast<float>(row.Life) * placement.hpCoefficient);
  m_isImmortal = viewAttribute() == TargetAttribs::ExistAlways;
  isDistanceMark = engine::Contains(engine::ToLower(row.ResourceName), "voddistancesign");
  // A first answer from the table, which InitScoreZones replaces for shapes without a controller.
  isRealTarget = row.fakeTarget == 0;

  if (const auto gather = shape->Get<TargetRendererGather>()) gather->targetObj = this;
  if ((roleHaemalStrandCtrl = shape->Get<RoleHaemalStrandCtrl>())) roleHaemalStrandCtrl->Init(m_life);
  if ((aniPlayer = m_shape->shape.aniPlayer)) aniPlayer->targetObj = this;
  if (row.Type >= 0) return InitAnimal(placement.routeID);
  shape->SetLocalPosition({row.PosX, row.PosY, row.PosZ});
  shape->SetLocalScale(row.Scale);
}

void TargetObject::InitAnimal(int routeID) {
  using Qel::Util::Utils;
  if ((normalBehavior = m_objShape->Get<NormalBehavior>())) {
    normalBehavior->Bind(*this, routeID);
    ReexaminationCollider();
  }
  m_trans->SetPosition(Utils::ToVector3(m_targetData->Position));
  m_trans->SetEuler(Utils::ToVector3(m_targetData->Rotation));
  m_trans->SetLocalScale(Utils::ToVector3(m_targetData->SelfScale));
}

// Without vulnerability, zones that score above 1 are removed: of the scores 1, 3 and 1, the
// middle one goes. The object is switched off before the entry is erased, since the entry is what
// leads to it.
void TargetObject::ReexaminationCollider() {
  if (!targetCtrl || Ludra::GlobalConstans::HasVulnerability()) return;
  const auto isVital = [](const corvane::TargetColliderEntity& zone) { return zone.score > 1; };
  for (const auto& zone : targetCtrl->colliders) {
    if (isVital(zone) && zone.collider) zone.collider->Object().SetActive(false);
  }
  std::erase_if(targetCtrl->colliders, isVital);
}

void TargetObject::InitData() {
  transCenter = m_shape->shape.center ? m_shape->shape.center : m_trans;
  ModelCenter = m_trans->FindDeep("modelCenter");
  if (!targetCtrl) return InitScoreZones();
  // Captures the mediator and not this target, so the callback does not reach into the target when
  // it fires.
  targetCtrl->OnAutoDestory = {nullptr, [battle = mediator()] {
                                 if (battle) battle->OnTargetAutoDestory();
                               }};
}

// Reads the setup from child names: a "score" child decides whether the target is real, whatever
// the table said, and "blockExplod" makes it cover in CheckSpreadTarget.
void TargetObject::InitScoreZones() {
  isRealTarget = static_cast<bool>(m_trans->FindDeep("score"));
  IsBlockExplod = static_cast<bool>(m_trans->FindDeep("blockExplod"));
  if (isDistanceMark) return;
  for (const auto& collider : m_trans->GetAllInChildren<engine::Collider>(engine::Inactive::Include)) {
    // The name is a zone number counted from one, so a collider on an object called "10" is stored
    // with index 9. Other names are passed over.
    if (const auto number = engine::ParseInt(collider->Object().Name())) {
      collider->SetEnabled(false);
      m_dicScoreColliders.emplace_back(collider, *number - 1);
    }
  }
}

void TargetObject::InitBirdInfo() {
  const auto bird = m_objShape->Get<BirdAnimatorController>();
  if (!bird) return;
  if (const auto root = mTargetMgr->TargetRoot()) bird->levelFlock = root->Get<LevelFlockController>();
  if (m_targetData->BirdID <= 0) return;
  if (const auto* info = Tables().GetBirdInfoByID(m_targetData->BirdID)) bird->InitBird(info->BirdInitType, *info);
}

void TargetObject::InitClips() {
  const TargetShapeData& shape = m_shape->shape;
  bWaitWhenHited = m_targetData->Hit.ends_with("_wait");
  m_aniEventCtrl = findAnimationClip(shape.EventNodeName, m_targetData->CtrlAniFileName, "");
  // The aliases are the state names that PlayHitDeathClip looks up. Both clips go to one node and
  // share its player, so the second result need not be kept.
  m_aniHitDeath = findAnimationClip(shape.HitDeathNode, m_targetData->Hit, "hit");
  findAnimationClip(shape.HitDeathNode, m_targetData->Death, "death");
}

// Returns null when the node is missing; with a missing clip the player still comes back. An empty
// alias keeps the short clip name and allows auto-play, which here concerns the event clip.
engine::Ref<engine::ClipPlayer> TargetObject::findAnimationClip(engine::Ref<engine::SceneObject> node,
                                                                const std::string& clipName, const std::string& alias) {
  if (!node) return nullptr;
  const auto player = node->GetOrAdd<engine::ClipPlayer>();
  player->autoPlay = false;
  const auto clip = clipName.empty() ? nullptr : LoadClip(clipName);
  if (!clip) return player;
  _animDurations[clipName] = clip->Length();
  player->AddClip(clip, alias.empty() ? ShortClipName(clipName) : alias);
  if (alias.empty() && viewAttribute() == TargetAttribs::AutoPlay) {
    player->defaultClip = ShortClipName(clipName);
    player->autoPlay = true;
  }
  return player;
}

// A clip that fails to load gives 0 and is not remembered, so the next call tries again.
float TargetObject::GetAnimDuration(const std::string& name) {
  if (const auto known = _animDurations.find(name); known != _animDurations.end()) return known->second;
  const auto clip = LoadClip(name);
  return clip ? _animDurations[name] = clip->Length() : 0;
}

void TargetObject::PlaceAtDepth(engine::Vec3 position) {
  const corvane::LevelDefine* level = mTargetMgr->Level();
  position.z *= CameraMoveController::GetAspectFromFov(level ? level->fov : 0);
  m_trans->SetLocalPosition(position);
}

void TargetObject::PlaceOnRange(std::string_view markable) {
  Show(isDistanceMark);
  PlaceAtDepth(VectorOf(m_targetData->TargetPos));
  m_trans->SetLocalEuler(VectorOf(m_targetData->TargetRot));

  // With "m@12@3", a mark at x -5 moves to x -12 and y 3: the row's x picks the side, and 0 counts
  // as negative. The height is 0 unless there are exactly three parts.
  const auto mark = engine::Split(markable, '@');
  if (!isDistanceMark || mark.size() < 2) return;
  const engine::Vec3 at = m_trans->LocalPosition();
  const float aside = engine::ParseFloat(mark[1]).value_or(0);
  SetPos(at.x > 0 ? aside : -aside, mark.size() == 3 ? engine::ParseFloat(mark[2]).value_or(0) : 0, at.z);
}

void TargetObject::TakeStage() {
  // An entrance of all zeros counts as not set, and the target then uses its range position.
  const engine::Vec3 entrance{m_targetData->PosX, m_targetData->PosY, m_targetData->PosZ};
  PlaceAtDepth(entrance == engine::Vec3(0) ? VectorOf(m_targetData->TargetPos) : entrance);
  Activate();
}
