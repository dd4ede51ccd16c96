/*
 * Gives the rest of the game static helpers for the current level, the rating level, translated
 * text, balances, effects and sounds. Text goes from a table row to the column of the device's
 * language, and then to a fallback. Effects come from one object pool, and sounds go through one
 * manager, with or without a check that the clip is already playing.
 */
#include "game/core/global.h"

#include "engine/base/format.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object_template.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/widgets/purchase_tip.h"
#include "game/ui/effects/delay_disable.h"
#include "game/ui/pools/object_pool.h"

namespace {

using corvane::LanguageDefine;
using engine::Language;
using Qel::Sound::SoundManager;

constexpr std::string_view kAssessmentKey = "Evaluation";

// Kept in memory alone, so each run starts at 0.
int currentLevel = 0;

// Picks the column by a search through pairs of language and member pointer. A new language needs
// a field in the row and a pair here.
const std::string& TextIn(Language language, const LanguageDefine& row) {
  static constexpr std::pair<Language, std::string LanguageDefine::*> kColumns[] = {
      {Language::Chinese, &LanguageDefine::cnzh},
      {Language::ChineseSimplified, &LanguageDefine::cnzh},
      {Language::ChineseTraditional, &LanguageDefine::cntw},
      {Language::Dutch, &LanguageDefine::nl},
      {Language::Finnish, &LanguageDefine::fi},
      {Language::French, &LanguageDefine::fr},
      {Language::German, &LanguageDefine::de},
      {Language::Hungarian, &LanguageDefine::hu},
      {Language::Indonesian, &LanguageDefine::idn},
      {Language::Italian, &LanguageDefine::it},
      {Language::Japanese, &LanguageDefine::jp},
      {Language::Korean, &LanguageDefine::kr},
      {Language::Norwegian, &LanguageDefine::no},
      {Language::Polish, &LanguageDefine::pl},
      {Language::Portuguese, &LanguageDefine::pt},
      {Language::Romanian, &LanguageDefine::ro},
      {Language::Russian, &LanguageDefine::ru},
      {Language::Slovak, &LanguageDefine::sk},
      {Language::Spanish, &LanguageDefine::es},
      {Language::Swedish, &LanguageDefine::se},
      {Language::Thai, &LanguageDefine::th},
      {Language::Turkish, &LanguageDefine::tr},
      {Language::Vietnamese, &LanguageDefine::vi},
  };
  for (const auto& [candidate, column] : kColumns) {
    if (candidate == language) return row.*column;
  }
  // English has no pair of its own and ends here, together with the languages that the list lacks.
  return row.en;
}

engine::Ref<engine::SceneObject> PopEffect(std::string_view name) {
  return Ludra::ObjectPool::Instance()->Pop({Ludra::PoolType::UI_Game, std::string(name)}, name);
}

// An empty name means no sound, and is turned away before the manager is asked.
bool CanStart(std::string_view clipName) { return !clipName.empty() && !SoundManager::Instance().IsPlaying(clipName); }

}  // namespace

int Global::currLevel() { return currentLevel; }

void Global::SetCurrLevel(int level) {
  currentLevel = level;
  if (level == 0) NextIsMachine = false;
}

int Global::assessmentLevel() {
  constexpr int kFirstAssessmentLevel = 7;
  // The first read stores 7, so later reads find the key and the value stays until it is set anew.
  if (!engine::Preferences::Has(kAssessmentKey)) SetAssessmentLevel(kFirstAssessmentLevel);
  return engine::Preferences::GetInt(kAssessmentKey);
}

void Global::SetAssessmentLevel(int level) { engine::Preferences::SetInt(kAssessmentKey, level); }

std::string Global::GetLanguage(int id, std::string_view normalValue) {
  // The tables are touched only for a positive id and once their data is there, so a call made
  // earlier gets the fallback text.
  const LanguageDefine* row = id > 0 && DataManager::Instance().csvData ? Tables().GetLanguageByid(id) : nullptr;
  const std::string_view text = row ? TextIn(engine::Device::SystemLanguage(), *row) : std::string_view();
  // An empty cell counts as missing too: a row without text in the device's language gives
  // normalValue, not the English text.
  return std::string(text.empty() ? normalValue : text);
}

std::string Global::CurrencyScaleConversion(int count) {
  constexpr int kShortenFrom = 1'000'000;
  // 999999 is written in full, while 1000000 is divided down to 1000 before the K. The division is
  // in floating point, so 1234500 keeps its fraction as 1234.5.
  return count < kShortenFrom ? std::to_string(count) : engine::ToText(static_cast<float>(count) / 1000) + "K";
}

engine::Ref<PurchaseTip> Global::TipOfNoEnoughCoin() {
  // One tip is kept and reused. It is spawned again when the reference is empty, as on the first
  // call or after the object was destroyed.
  if (!NoEnoughCoin) NoEnoughCoin = engine::Spawn("UnPack/TipPurchase");
  return NoEnoughCoin->Get<PurchaseTip>();
}

void Global::CreateEffect(std::string_view effectName, engine::Vec3 position) {
  const engine::Ref<engine::SceneObject> object = PopEffect(effectName);
  if (!object) return;
  const engine::Ref<DelayDisable> effect = object->Get<DelayDisable>();
  // Set before playing, since a pooled object may carry the value from its last use.
  effect->usePool = true;
  effect->PlayEff(position, nullptr, false);
}

engine::Ref<DelayDisable> Global::CreateMountEffect(std::string_view effectName, bool usePool) {
  const engine::Ref<DelayDisable> effect = PopEffect(effectName)->Get<DelayDisable>();
  effect->usePool = usePool;
  effect->PlayEffOnly(false);
  return effect;
}

void Global::SoundEffPlay(std::string_view clipName, bool loop) {
  if (CanStart(clipName)) SoundManager::Instance().Play(clipName, Qel::Sound::MuteType::SoundEff, loop);
}

void Global::SoundEffPlay(const std::vector<std::string>& clipNameArray) {
  // With two clips of which the first is playing, the second starts. When all are playing, nothing
  // does.
  const auto first = std::ranges::find_if(clipNameArray, CanStart);
  if (first != clipNameArray.end()) SoundManager::Instance().Play(*first);
}

void Global::SoundEffPlayCanRepeat(std::string_view clipName) {
  // Leaves out the check for a playing clip, so one that still sounds is handed to the manager
  // again.
  if (!clipName.empty()) SoundManager::Instance().Play(clipName);
}

void Global::SoundEffStop(std::string_view clipName) {
  if (SoundManager::Instance().IsPlaying(clipName)) SoundManager::Instance().Stop(clipName);
}
