/*
 * Picks a voice line for a shot by how many targets it hit. Several hits and hunts use fixed
 * lines; a single hit elsewhere is announced by its score, scaled and looked up in a table of
 * voices.
 */
#include "game/battle/flow/shoot_result_sound.h"

#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/records/statistic.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/global_data_source.h"

namespace {

using Qel::Data::CommonDefines;

constexpr std::string_view kGood = "VO_X10POINT_00";
constexpr std::string_view kGreat = "VO_X10POINT_01";
constexpr std::string_view kSuperb = "VO_X10POINT_02";

void Play(std::string_view name) { Qel::Sound::SoundManager::Instance().Play(name); }

void AnnounceScore(const Statistic& analyse, int totalScore) {
  const auto shot = analyse.getCurRound();
  if (!shot || (!analyse.multiTarget && !shot->getHited())) return;
  const int plain = analyse.multiTarget ? totalScore : shot->listResults[0]->hitScore;
  // The fraction is cut off: a magnification of 1.5 and a score of 7 give 10.
  const int score = static_cast<int>(corvane::CacheDataClass::GetScoreMagnification() * static_cast<float>(plain));
  // The score is an index below, so one outside the table stays silent.
  if (score < 0 || score >= std::ssize(CommonDefines::SOUND_SCORE_SE)) return;
  const auto& voices =
      engine::Random::Range(0, 2) == 0 ? CommonDefines::SOUND_POINTSCORE_SE : CommonDefines::SOUND_SCORE_SE;
  if (voices[score] != Qel::Data::SoundEnum::None) Play(engine::EnumName(voices[score]));
}

}  // namespace

void ShootResultSound::PlayScoreSoundsWithPistol(int score) {
  // A score of 10 is still kGood, and 20 still kGreat.
  Play(score <= 10 ? kGood : score <= 20 ? kGreat : kSuperb);
}

void ShootResultSound::PlayScoreSounds(const Statistic& analyse, int numberOfHitted, float hitRatio, int totalScore) {
  if (numberOfHitted == 0) return;
  if (numberOfHitted != 1) return Play(numberOfHitted == 2 ? kSuperb : kGreat);
  // A ratio of exactly 1 still gets kGood.
  if (GlobalDataSource::Instance().IsHunt()) return Play(hitRatio > 1 ? kGreat : kGood);
  AnnounceScore(analyse, totalScore);
}
