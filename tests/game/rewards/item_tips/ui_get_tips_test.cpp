#include "game/rewards/item_tips/ui_get_tips.h"

#include "engine/scene/object_template.h"
#include "tests/support/playthrough.h"

namespace {

class ItemTips : public Playthrough {
 protected:
  void SetUp() override { game.Boot(); }
};

TEST_F(ItemTips, CardsThatGoWithTheirScreenBeforeTheyFlyLeaveNoErrors) {
  // A scene change or a tab can take the tips away while their cards still show what was obtained.
  for (const GetItemType type : {GetItemType::AddWeaponEquipment, GetItemType::AddMateEquipment}) {
    const auto tips = engine::Spawn("UnPack/UIGetTips")->Get<UIGetTips>();
    tips->maxCount = 1;
    tips->InitPos(1);
    tips->OnInIt({.count = 0, .itemId = 16, .type = type}, {}, {100, 100, 0}, {200, 100, 0}, {});
    game.RunFrames(2);
    tips->Object().Destroy();
    game.RunSeconds(3);
  }
}

}  // namespace
