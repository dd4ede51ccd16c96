#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <typeinfo>

#include "engine/scene/component.h"
#include "game/core/types/ui_types.h"

namespace engine {
class ClipPlayer;
}

namespace Ludra {

/// Base of a panel that opens by tag. It is made once a scene, and shown again each time that it is opened.
///
///     class PausePanel : public Ludra::UISubController {
///       Ludra::UILayer layer() const override { return Ludra::UILayer::Popup; }
///       void Init(engine::Ref<engine::SceneObject> root) override {
///         UISubController::Init(root);
///         score = Find<engine::Text>("Box/Score");
///         OnClick("Box/Close", [this] { Close(); });
///         AddMessage(Ludra::UIMessageContent::UpdateAlertTimer, [this](float seconds) { ShowAlert(seconds); });
///       }
///     };
///     const auto kRegistered = Ludra::ControllerType::Of<PausePanel>(Ludra::UITag::PausePanel);
///
/// It can own callbacks, like a component, and counts as destroyed once its scene is gone.
class UISubController : public engine::Tracked {
 public:
  virtual UILayer layer() const = 0;
  /// An override calls this first, then finds its widgets and adds its messages.
  virtual void Init(engine::Ref<engine::SceneObject> root);
  /// Once for each frame in which it is open and not paused.
  virtual void OnFrame() {}
  /// Puts the root away in the pool.
  virtual void Destroy();

  void SetTransform(engine::Ref<engine::SceneObject> parent);
  void Enter();
  /// The root stays until its exit clip has played.
  void Exit();
  void Pause();
  void Resume();
  ViewState viewState() const { return state; }
  engine::Ref<engine::SceneObject> Root() const { return p_root; }

  /// Replaces the message's earlier handler. It hears only sends whose argument types are exactly its own; a text is a
  /// std::string, and a callable an engine::Action<>.
  template <class Handler>
  void AddMessage(UIMessageContent message, Handler handler) {
    AddMessageHandle(message, std::function(std::move(handler)));
  }
  void RemoveMessage(UIMessageContent message) { s_messageEventDic.erase(message); }
  void CleraMessage() { s_messageEventDic.clear(); }
  template <class... Args>
  void AcceptMessage(UIMessageContent message, Args... args) {
    const std::tuple<Args...> arguments(std::move(args)...);
    Deliver(message, typeid(arguments), &arguments);
  }

 protected:
  /// Clips of the root; one that is unnamed or missing is left out.
  virtual std::string_view p_enterAnimationName() const { return {}; }
  virtual std::string_view p_exitAnimationName() const { return {}; }
  virtual void SetRect();
  virtual void OnEnter() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnExit() {}

  /// The root's descendant at a path, and a component of it. Both throw when there is none.
  engine::Ref<engine::SceneObject> Child(std::string_view path) const { return p_root->Child(path); }
  template <class T>
  engine::Ref<T> Find(std::string_view path) const {
    const engine::Ref<T> found = Child(path)->Get<T>();
    if (!found) ThrowMissingComponent(path, typeid(T));
    return found;
  }
  /// Binds the button at a path.
  void OnClick(std::string_view path, std::function<void()> handler);
  /// Has the UI root close this panel.
  void Close();

  engine::Ref<engine::SceneObject> p_root;
  engine::Ref<engine::ClipPlayer> p_animation;

 private:
  friend class UIBaseController;

  struct MessageHandler {
    const std::type_info* types;
    std::function<void(const void* arguments)> call;
  };

  template <class Result, class... Args>
  void AddMessageHandle(UIMessageContent message, std::function<Result(Args...)> handler) {
    using Arguments = std::tuple<std::decay_t<Args>...>;
    s_messageEventDic[message] = {&typeid(Arguments), [handler = std::move(handler)](const void* arguments) {
                                    std::apply(handler, *static_cast<const Arguments*>(arguments));
                                  }};
  }
  void Deliver(UIMessageContent message, const std::type_info& types, const void* arguments);
  [[noreturn]] void ThrowMissingComponent(std::string_view path, const std::type_info& type) const;
  /// Returns the clip's length, or 0.
  float PlayIfPresent(std::string_view clip);

  engine::RoutineHandle p_waitCor;
  ViewState state = ViewState::Noraml;
  std::map<UIMessageContent, MessageHandler> s_messageEventDic;
};

/// The class of panel that a tag opens. Define one as a constant in the panel's source file.
struct ControllerType {
  using Factory = std::shared_ptr<UISubController> (*)();

  template <class T>
  static std::shared_ptr<UISubController> Make() {
    return std::make_shared<T>();
  }
  template <class T>
  static ControllerType Of(UITag tag) {
    return Registered()[tag] = {&Make<T>};
  }
  static std::map<UITag, ControllerType>& Registered();

  Factory make = nullptr;
};

}  // namespace Ludra
