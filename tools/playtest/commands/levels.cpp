#include <map>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/routine/time.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/tables/target_rows.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "proto/PlayerInfo.pb.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/campaign.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

/// How close a hunt that has just ended came to its kills, such as "2 of 3 kills with 14 s left, 90 life in the
/// wanted animals", or empty for a level that asks for no kills. The clock is gone by then, so the seconds that it
/// last showed are given.
std::string Margins(std::optional<float> secondsLeft) {
  const ConditionManager& conditions = ConditionManager::Instance();
  if (!conditions.isCanUse) return {};
  int kills = 0, wanted = 0, lifeLeft = 0;
  const auto tallies = conditions.GetKillConditions();
  for (const auto& condition : tallies) {
    kills += std::min(condition->currentNumber, condition->number);
    wanted += condition->number;
  }
  for (const auto& target : TargetManager::Instance()->GetAllTargets()) {
    const auto wants = [&](const auto& condition) {
      return !condition->IsOver() && condition->Accepts(target->m_targetData->Type);
    };
    if (!target->IsDead() && target->isNecessary && std::ranges::any_of(tallies, wants)) lifeLeft += target->Life();
  }
  return fmt::format("{} of {} kills{}, {} life in the wanted animals", kills, wanted,
                     secondsLeft ? fmt::format(" with {:.0f} s left", *secondsLeft) : "", lifeLeft);
}

/// Plays the level with the bot's best aim, and says how it ended.
std::string PlayOut(Session& game, int level, Fitting fitting) {
  constexpr float kResultSeconds = 4.5f;
  const std::string name = fmt::format("level{}", level);
  EnterLevel(game, level, {}, fitting);
  const float start = engine::Time::Now();
  game.Shot(name + "-opening");
  std::optional<float> secondsLeft;
  game.afterFrame = [&] {
    const TimerStruct clock = ConditionManager::Instance().Timer();
    if (clock.hasTimer) secondsLeft = clock.timer;
  };
  Bot bot(game);
  bot.pictures = name;
  const int shots = bot.PlayToWin();
  const float seconds = engine::Time::Now() - start;
  game.afterFrame = nullptr;
  const std::string margins = Margins(secondsLeft);
  WaitForResult(game);
  game.RunSeconds(kResultSeconds);
  game.Shot(name + "-result");

  const Qel::Data::PlayerShootParam& result = Qel::Data::PlayerProxy::Instance().shootParam;
  return fmt::format("{}, {} points with {} shots in {:.0f} s{}", engine::EnumName(result.phase), result.score, shots,
                     seconds, margins.empty() ? "" : "; " + margins);
}

bool IsWon() { return Qel::Data::PlayerProxy::Instance().shootParam.winLose == Qel::Data::WinOrLose::Win; }

std::string Play(Session& game, int level) {
  const std::string summary = PlayOut(game, level, Fitting::AsAsked);
  Expect(IsWon(), "the level is won, but it ended " + summary);
  return summary;
}

/// For weighing a level against the weapons that a player has before the shop: it only has to be played to its end.
std::string PlayUnfitted(Session& game, int level) {
  const std::string summary = PlayOut(game, level, Fitting::AsGiven);
  return fmt::format("{}, {}", IsWon() ? "won" : "lost", summary);
}

std::string Lose(Session& game, int level) {
  EnterLevel(game, level);
  const int shots = Bot(game).ShootTheSky();
  WaitForResult(game);
  Expect(Qel::Data::PlayerProxy::Instance().shootParam.winLose == Qel::Data::WinOrLose::Lose, "the level is lost");
  return fmt::format("lost after {} shots", shots);
}

/// What the save holds that a result screen can pay.
struct Wealth {
  int dollars = 0, diamonds = 0;
  std::map<int, int> items;

  static Wealth OfSave() {
    const corvane::Player& player = corvane::Player::Instance();
    Wealth wealth{.dollars = player.Dollars(), .diamonds = player.Diamonds()};
    const auto save = player.Snapshot();
    for (const auto& entry : save.mylevelitems()) wealth.items[entry.key()] = entry.value();
    return wealth;
  }

  /// Such as "200 dollars, 1 of item 6", or empty when nothing was gained since `before`.
  std::string GainedSince(const Wealth& before) const {
    std::vector<std::string> gains;
    if (dollars > before.dollars) gains.push_back(fmt::format("{} dollars", dollars - before.dollars));
    if (diamonds > before.diamonds) gains.push_back(fmt::format("{} diamonds", diamonds - before.diamonds));
    for (const auto& [item, count] : items) {
      const auto had = before.items.find(item);
      const int gained = count - (had == before.items.end() ? 0 : had->second);
      if (gained > 0) gains.push_back(fmt::format("{} of item {}", gained, item));
    }
    return engine::Join(gains, ", ");
  }
};

/// Sits through the level's guides and opening without a single shot. A level whose targets stay up waits for the
/// player's shot, and then only has to have given nothing away. A level that ends must be lost, and its result screen,
/// left without the advert, must pay nothing.
std::string Idle(Session& game, int level) {
  constexpr float kLongestWait = 300;
  constexpr float kLookEvery = 0.5f;
  EnterLevel(game, level);
  const Wealth before = Wealth::OfSave();
  const float start = engine::Time::Now();
  Bot bot(game);
  while (bot.WaitUntilReady() && engine::Time::Now() - start < kLongestWait) game.RunSeconds(kLookEvery);
  const float seconds = engine::Time::Now() - start;
  if (!Bot::IsOver()) {
    const int score = BattlePlayer().CurScore();
    Expect(score == 0 && ShootMediator::Current()->acquireCurrency.empty(),
           fmt::format("nothing is won while waiting, but {} points are", score));
    return fmt::format("still waits for a shot after {:.0f} s, with nothing won", seconds);
  }
  WaitForResult(game);
  const Qel::Data::PlayerShootParam& result = Qel::Data::PlayerProxy::Instance().shootParam;
  const std::string summary =
      fmt::format("{}, {} points after {:.0f} s", engine::EnumName(result.phase), result.score, seconds);
  Expect(result.winLose == Qel::Data::WinOrLose::Lose, "the level is lost, but it ended " + summary);
  LeaveBattle(game);
  const std::string gained = Wealth::OfSave().GainedSince(before);
  Expect(gained.empty(), fmt::format("a level lost without a shot pays nothing, but {} paid {}", summary, gained));
  return summary + ", nothing paid";
}

/// From "7" or "1-3".
std::pair<int, int> ParseRange(const std::string& text) {
  const std::vector<std::string> ends = engine::Split(text, '-');
  const auto first = engine::ParseInt(ends.front()), last = engine::ParseInt(ends.back());
  Expect(ends.size() <= 2 && first && last && *first <= *last, fmt::format("'{}' is a level or a range", text));
  return {*first, *last};
}

template <std::string (*play)(Session&, int level)>
std::vector<Run> Plan(const std::vector<std::string>& arguments) {
  std::vector<Run> runs;
  for (const std::string& range : engine::Split(engine::Join(arguments, ","), ',')) {
    const auto [first, last] = ParseRange(range);
    for (int level = first; level <= last; ++level) {
      runs.push_back({fmt::format("level {}", level), [level](Session& game) { return play(game, level); }});
    }
  }
  return runs;
}

const Command kLevels("levels", "1-3,7: the bot plays each level from a fitting save", &Plan<Play>);
const Command kUnfitted("unfitted",
                        "1-3,7: the bot plays each level with the weapons as every player gets them, and says how "
                        "each ends",
                        &Plan<PlayUnfitted>);
const Command kSky("sky", "1-3,7: the bot shoots only at the sky, and must lose each level", &Plan<Lose>);
const Command kIdle("idle", "1-3,7: the bot touches nothing that fires, and must lose each level and be paid nothing",
                    &Plan<Idle>);

}  // namespace
}  // namespace playtest
