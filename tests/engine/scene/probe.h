/*
 * Defines test components whose hooks and fields let tests observe the engine, and the sample
 * types those fields use.
 */
#pragma once

#include "engine/scene/method_call.h"
#include "engine/scene/object_template.h"

// The values leave gaps, so a member's position does not give its value: the second is 7.
enum class Mood { Calm, Very_Angry = 7, Flagged = 1024 };

struct Perch {
  float height = 1;
  engine::Ref<engine::SceneObject> branch;

  ENGINE_RECORD(height, branch)
};

/// A component with one field of each sort, which writes its hooks to a diary.
class Probe : public engine::Component {
 public:
  // Shared by all probes and written in call order, so text left by one check would show up in the
  // next unless it is taken out.
  static inline std::string diary;

  void Note(const std::string& event) { diary += Object().Name() + ":" + event + " "; }
  void Add(int amount) { count += amount; }
  void SkipFrames(bool skip) { SkipHook(FrameHook::Frame, skip); }

  int count = 0;
  Mood mood = Mood::Calm;
  engine::Color colour;
  engine::Ref<Probe> partner;
  std::vector<Perch> perches;
  engine::Asset<engine::ObjectTemplate> offspring;
  engine::MethodCalls onPoke;
  // Not among the fields listed in `ENGINE_COMPONENT` below; tests set it in code.
  std::function<void()> eachFrame;

 private:
  ENGINE_COMPONENT(Probe, count, mood, colour, partner, perches, offspring, onPoke);

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFrame() override {
    // Calling an empty `std::function` would throw.
    if (eachFrame) eachFrame();
  }
};

class LoudProbe : public Probe {
 public:
  float volume = 0;

 private:
  ENGINE_COMPONENT(LoudProbe, volume);
};
