/*
 * Messages are sent by name through two routes: a bus that calls listeners directly, and a facade
 * that runs commands and then tells mediators. The bus cases cover changes during a broadcast,
 * mismatched arguments and scene loads. The facade case records the order of its calls in a shared
 * list.
 */
#include <gmock/gmock.h>

#include "engine/asset/resources.h"
#include "engine/message/bus.h"
#include "engine/message/facade.h"
#include "engine/scene/scenes.h"
#include "tests/support/expected_error.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Bus, ListenersMayChangeTheListDuringABroadcastAndEndWithTheirOwner) {
  const auto first = SceneObject::Create("First"), second = SceneObject::Create("Second");
  std::vector<std::string> heard;
  Bus::Listen("Hit", first.Get(), [&](const std::string& what, int) {
    heard.push_back(what);
    // The second listener is removed before its turn and must not be called. The one added below
    // must not join the broadcast under way.
    Bus::Remove("Hit", second.Get());
    Bus::Listen("Hit", first.Get(), [&](std::string, int) { heard.push_back("late"); });
  });
  Bus::Listen("Hit", second.Get(), [&](std::string, int) { heard.push_back("removed"); });

  Bus::Broadcast("Hit", std::string("plate"), 3);
  // Destroying the owner ends both of its listeners, so the next broadcast adds nothing to the
  // list.
  first->DestroyNow();
  Bus::Broadcast("Hit", std::string("bottle"), 3);

  EXPECT_THAT(heard, ElementsAre("plate"));
  EXPECT_FALSE(Bus::HasListener("Hit"));
}

TEST(Bus, OtherArgumentTypesAreAnError) {
  Bus::Listen("Miss", nullptr, [](float) { FAIL(); });
  const ExpectedError error("\"Miss\" carries");
  // An int is not converted for a listener that takes a float. The expected error has to be in
  // place before this call.
  Bus::Broadcast("Miss", 1);
}

TEST(Bus, ASceneLoadDropsOlderListenersUnlessTheirNameIsPermanent) {
  Resources::Define("{path: Empty, kind: scene}");
  Bus::Listen("Old", nullptr, [] {});
  Bus::ListenPermanently("Kept", nullptr, [] {});
  // The frame sets the older listeners apart from the one added next, which must survive the load.
  RunFrames();
  Bus::Listen("New", nullptr, [] {});
  Scenes::LoadNow("Empty");
  EXPECT_FALSE(Bus::HasListener("Old"));
  EXPECT_TRUE(Bus::HasListener("Kept"));
  EXPECT_TRUE(Bus::HasListener("New"));
}

std::vector<std::string> steps;

template <char mark>
struct Step : Command {
  // The braces build a string of the single character, such as "a".
  void Execute(const Notification&) override { steps.push_back({mark}); }
};

struct BothSteps : MacroCommand {
  BothSteps() {
    AddSubCommand(MakeCommand<Step<'a'>>);
    AddSubCommand(MakeCommand<Step<'b'>>);
  }
};

struct Hearer : Mediator {
  using Mediator::Mediator;
  std::vector<std::string_view> Interests() const override { return {"go"}; }
  void HandleNotification(const Notification& notification) override { steps.push_back(notification.name); }
};

TEST(Facade, RunsTheCommandThenTellsInterestedMediatorsUntilTheyAreRemoved) {
  Facade facade;
  facade.RegisterCommand("go", MakeCommand<BothSteps>);
  const auto hearer = std::make_shared<Hearer>("Hearer", nullptr);
  EXPECT_TRUE(facade.RegisterMediator(hearer));
  // The name is already taken, so the second mediator is refused and the first stays registered.
  EXPECT_FALSE(facade.RegisterMediator(std::make_shared<Hearer>("Hearer", nullptr)));

  // No command or mediator is bound to this name, so it leaves no trace in the steps.
  facade.SendNotification("other");
  facade.SendNotification("go");
  facade.RemoveMediator("Hearer");
  facade.SendNotification("go");

  EXPECT_THAT(steps, ElementsAre("a", "b", "go", "a", "b"));
  // Removal ends the mediator's life for the facade, even though the test still holds a pointer to
  // it.
  EXPECT_FALSE(hearer->IsAlive());
}

}  // namespace
}  // namespace engine
