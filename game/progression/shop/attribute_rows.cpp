/*
 * Writes a weapon's attributes into rows of scene objects, and a level's demands into pooled rows.
 * The attribute type serves as index throughout: it picks the child object, the entry in the scale
 * table and the slot in the weapon's arrays, so all of these must keep the same order. The two
 * Show methods read the same weapon but use different units and full values, one for the list and
 * one for upgrades. An AttributeRows made without a root must be replaced by one with a root
 * before either is called.
 */
#include "game/progression/shop/attribute_rows.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/pools/object_pool.h"

using corvane::AttributeInfo;
using engine::Image;
using engine::Text;

namespace {

/// How an attribute is written, and the values that fill its bar, on the list screen and on the upgrade screen.
constexpr struct Scale {
  const char *listUnit, *upgradeUnit;
  // A bar's fill is the value divided by its full value: in the second entry 2.5 fills half of the
  // upgrade bar, 2.5 / 5.
  float listFull, upgradeFull;
  // The first flag matters only for the limit's text on the list screen; the second is handed on
  // wherever a value is shortened to two decimals.
  bool hasFraction, roundsDown;
} kScales[AttributeInfo::attributeCount] = {
    {"", "", 2000, 2000, false, false}, {"", "/s", 10, 5, true, false}, {"x", "x", 20, 20, false, false},
    {"", "", 20, 20, false, false},     {"s", "s", 10, 10, true, true},
};

std::string TwoDecimals(float value, const Scale& scale) {
  return Ludra::Utils::KeepTwoDecimalPlaces(value, scale.roundsDown);
}

}  // namespace

AttributeRows::AttributeRows(engine::Ref<engine::SceneObject> root) : root(root) {
  for (int type = 0; type < AttributeInfo::attributeCount; ++type) {
    root->ChildAt(type)->Child("AttributeNameText")->Get<Text>()->text =
        AttributeInfo::GetTypeName(AttributeInfo::AttributeType{type});
  }
}

void AttributeRows::ShowWithLimits(const WeaponData& weapon) const {
  for (int type = 0; type < AttributeInfo::attributeCount; ++type) {
    const Scale& scale = kScales[type];
    const auto row = root->ChildAt(type);
    const float best = weapon.attributeMaxValueArray[type];
    // The limit carries its own slash and unit, so it can follow the value directly.
    const std::string limit =
        "/" + (scale.hasFraction ? TwoDecimals(best, scale) : engine::ToText(best)) + scale.listUnit;
    BattleDataSource::UpdateProgressBarText(
        weapon.attributeValueArray[type], scale.listFull, scale.listUnit, limit, best, row->Child("Text")->Get<Text>(),
        row->Child("Value/Slider")->Get<Image>(), row->Child("Value/Limit")->Get<Image>(), scale.roundsDown);
  }
}

void AttributeRows::ShowWithGains(const WeaponData& weapon, const WeaponData::Totals& gains) const {
  constexpr float kFillSeconds = 0.8f;
  for (int type = 0; type < AttributeInfo::attributeCount; ++type) {
    const Scale& scale = kScales[type];
    const auto row = root->ChildAt(type);
    const float value = weapon.attributeValueArray[type];
    row->Child("Text")->Get<Text>()->text = TwoDecimals(value, scale) + scale.upgradeUnit;

    const auto bar = row->Child("Value/Slider");
    // A fill from an earlier call may still be running on this bar, and two at once would both
    // write fillAmount. Tying the new one to the bar with On lets the next call find it here.
    engine::Tween::CancelOn(bar);
    engine::Tween::Value(nullptr, 0, value / scale.upgradeFull, kFillSeconds, [bar](float fill) {
      bar->Get<Image>()->fillAmount = fill;
    }).On(bar);

    const auto limit = row->Child("Value/Limit"), gain = row->Child("Gain");
    // An attribute that the upgrade leaves alone shows neither its limit nor a gain.
    limit->SetActive(gains[type] != 0);
    limit->Get<Image>()->fillAmount = weapon.attributeMaxValueArray[type] / scale.upgradeFull;
    gain->SetActive(gains[type] != 0);
    // The sign is dropped, so a change of -0.25 is written like one of 0.25.
    gain->Get<Text>()->text = TwoDecimals(std::abs(gains[type]), scale);
  }
}

engine::Color ColourOf(AttributeWarning state) {
  constexpr engine::Color kColours[] = {engine::kWhite, engine::Color::FromBytes(255, 235, 4), {1, 0, 0}};
  // The state is the index, so its values must run from 0 to 2: white, yellow, red.
  return kColours[static_cast<int>(state)];
}

// A pooled row may still carry what its last user set, so pose, visibility, texts, icon and colour
// are all written anew.
WarningItem::WarningItem(engine::Ref<engine::SceneObject> parent, const AttributeShowData& need)
    : root(Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::UI_Game, "WarningItem"}, "NEW_Prefabs/WarningItem")) {
  const Scale& scale = kScales[static_cast<int>(need.type)];
  root->SetParent(parent, engine::Keep::LocalPose);
  root->ResetLocalPose();
  // Visibility is decided only here. UpdateState changes icon and colour, so a row built with None
  // stays hidden through later updates.
  root->SetActive(need.state != State::None);
  root->Child("Name")->Get<Text>()->text = AttributeInfo::GetTypeName(need.type);
  root->Child("Text3")->Get<Text>()->text = engine::Format("{0}{1}", TwoDecimals(need.value, scale), scale.upgradeUnit);
  UpdateState(need.state);
}

void WarningItem::UpdateState(State state) const {
  constexpr std::string_view kMarks[] = {"CommonRight", "EnterYellowIcon", "EnterRedIcon"};
  root->Child("Icon")->Get<Image>()->sprite =
      GlobalDataSource::Instance().BattleAtlas()->GetSprite(kMarks[static_cast<int>(state)]);
  root->Child("Text3")->Get<Text>()->colour = ColourOf(state);
}
