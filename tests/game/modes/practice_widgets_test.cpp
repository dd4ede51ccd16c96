#include <deque>

#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/widget/slider.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/practice/blasting_prompt_ctrl.h"
#include "game/modes/practice/player_hp_bar_ctrl.h"
#include "game/modes/practice/practice_heamal_strans.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/zones/lifebar_manager.h"
#include "tests/support/playthrough.h"

namespace {

/// A room battle's widgets on targets with no battle around them.
class PracticeWidgets : public Playthrough {
 protected:
  PracticeWidgets() {
    game.Boot();
    BattleDataSource::Instance().mainCamera = engine::SceneObject::Create("Eye")->Add<engine::Camera>();
  }

  TargetManager::Target Stand(int life) {
    corvane::TargetDataDefine& row = rows.emplace_back();
    row.ResourceName = "Plate";
    row.Attrib = static_cast<int>(TargetAttribs::DeadNextRound);
    row.Type = -1;
    row.Life = life;
    row.Scale = row.CtrlAniSpeed = 1;
    row.TargetPos = {0, 0, 30};
    const auto target = set->LoadTree(row, {});
    target->Activate();
    return target;
  }

  std::deque<corvane::TargetDataDefine> rows;
  std::shared_ptr<TargetManager> set = std::make_shared<TargetManager>(nullptr);
};

TEST_F(PracticeWidgets, AMonsterBarShowsAtItsFirstHitAndItsTrailFollows) {
  const auto bar = LifebarManager::CreatEnemyLifebar(Stand(100));
  const auto visible = bar->Object().Child("Bar");
  EXPECT_FALSE(visible->IsActive());
  bar->OnMonsterAttacked(0);
  EXPECT_TRUE(visible->IsActive());
  EXPECT_FLOAT_EQ(bar->Front(), 1);
  bar->OnMonsterAttacked(25);
  EXPECT_FLOAT_EQ(bar->Front(), 0.25f);
  EXPECT_FLOAT_EQ(bar->Trailing(), 1);
  game.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(bar->Trailing(), 0.25f);
  bar->OnMonsterDie();
  EXPECT_FALSE(bar->Object().IsActive());
}

TEST_F(PracticeWidgets, ThePlayersTrailingBarTakesHalfASecond) {
  const auto canvas = engine::SpawnFromText("{layer: UI, Canvas: {}}");
  const auto bar = engine::Spawn("UnPack/Dungeon/PlayerHpBar", canvas)->Get<PlayerHpBarCtrl>();
  const auto front = bar->Object().Child("Front")->Get<engine::Slider>();
  const auto trail = bar->Object().Child("Trail")->Get<engine::Slider>();
  bar->SetPlayerHp(50);
  EXPECT_FLOAT_EQ(front->Value(), 0.5f);
  EXPECT_FLOAT_EQ(trail->Value(), 1);
  game.RunSeconds(0.25f);
  EXPECT_NEAR(trail->Value(), 0.75f, 0.05f);
  game.RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(trail->Value(), 0.5f);
}

TEST_F(PracticeWidgets, ABlastWarningShowsOverItsEnemyUntilTheBlast) {
  const auto target = Stand(1);
  const auto prompt = LifebarManager::CreatBlastTip(target);
  const auto sign = prompt->Object().Child("Root");
  EXPECT_FALSE(sign->IsActive());
  game.RunSeconds(0.6f);
  EXPECT_TRUE(sign->IsActive());
  EXPECT_NEAR(prompt->Object().Position().y, target->m_objShape->Position().y + 0.5f, 1e-4f);
  prompt->OnExplode();
  game.RunFrames(1);
  EXPECT_FALSE(prompt);
}

}  // namespace
