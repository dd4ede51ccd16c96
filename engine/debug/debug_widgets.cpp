/*
 * Runs one Dear ImGui frame for the components that show debug widgets and hands the result to the
 * engine's renderer. A DebugDrawn enters a global list on construction. In each frame a task
 * collects the running ones, creates the overlay when first needed, and lets RunFrame feed the
 * input and call OnDebugDraw. Draw then turns the finished triangles into a DrawList. ImGui
 * measures heights from the top and the engine from the bottom, so they are flipped on the way in
 * and out.
 */
#include "engine/debug/debug_widgets.h"

#include <imgui.h>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

std::vector<DebugDrawn*>& Drawers() {
  // Never freed, since components may outlive this file's statics.
  static auto& drawers = *new std::vector<DebugDrawn*>;
  return drawers;
}

Vec2 FlippedY(ImVec2 point) { return {point.x, Screen::Height() - point.y}; }

/// Owns the library's context, and draws its last frame over all cameras.
class DebugOverlay : public Renderer {
 public:
  DebugOverlay() : context(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Stops ImGui from saving window settings to a file.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    font = Texture::FromPixels(width, height, PixelFormat::Alpha, {pixels, static_cast<size_t>(width) * height});
    sortingOrder = std::numeric_limits<int>::max();
  }
  ~DebugOverlay() override { ImGui::DestroyContext(context); }

  void RunFrame(const std::vector<Ref<Component>>& drawers) {
    ImGui::SetCurrentContext(context);
    // NewFrame reads the io fields, so they have to be filled first.
    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    for (const Ref<Component>& drawer : drawers) {
      // A drawer called earlier in this loop may have destroyed this one.
      if (!drawer) continue;
      // Without it, buttons at equal places in two components would share one widget id.
      ImGui::PushID(drawer.Get());
      Guarded(drawer.Get(), [&] { dynamic_cast<DebugDrawn&>(*drawer).OnDebugDraw(); });
      ImGui::PopID();
    }
    ImGui::End();
    ImGui::Render();
  }

  bool IsDrawnBy(const Camera* camera) const override { return !camera; }

  void Draw(Painter& painter) override {
    // Valid from Render until the next NewFrame. The overlay is created right before its first
    // RunFrame, so there is a frame to read.
    const ImDrawData& frame = *ImGui::GetDrawData();
    triangles.Clear();
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
      for (const ImDrawCmd& command : list->CmdBuffer) Add(*list, command);
    }
    painter.Draw(triangles);
  }

 private:
  static void FeedInput() {
    constexpr float kShortestFrame = 0.001f;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui requires a delta above zero.
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
    io.MousePos = {Input::PointerPosition().x, Screen::Height() - Input::PointerPosition().y};
    io.MouseDown[0] = Input::PointerHeld();
    io.MouseWheel = Input::Wheel();
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
    io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::Backspace);
    io.KeysDown[static_cast<int>(Key::Backspace)] = Input::KeyHeld(Key::Backspace);
  }

  void Add(const ImDrawList& list, const ImDrawCmd& command) {
    const ImVec4 clip = command.ClipRect;
    // The font texture serves plain shapes too, as ImGui lets them sample a white pixel in it.
    // ClipRect holds left, top, right and bottom: on a screen 600 high, (10, 20, 110, 70) becomes
    // x 10, y 530, width 100 and height 50.
    triangles.SetStyle({.texture = font,
                        .depthTest = false,
                        .scissor = Rect{clip.x, Screen::Height() - clip.w, clip.z - clip.x, clip.w - clip.y}});
    const auto corner = [&](unsigned index) {
      const ImDrawVert& vertex = list.VtxBuffer[list.IdxBuffer[command.IdxOffset + index]];
      return Vertex{Vec3(FlippedY(vertex.pos), 0), {vertex.uv.x, vertex.uv.y}, std::bit_cast<PackedColor>(vertex.col)};
    };
    for (unsigned i = 0; i < command.ElemCount; i += 3) triangles.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
  }

  ImGuiContext* context;
  Asset<Texture> font;
  DrawList triangles;
};

void RunDebugWidgets() {
  static Ref<DebugOverlay> overlay;
  // Collected before any widget runs, because OnDebugDraw may create or destroy drawers and so
  // change the list.
  std::vector<Ref<Component>> running;
  for (DebugDrawn* drawer : Drawers()) {
    auto* component = dynamic_cast<Component*>(drawer);
    if (component && component->IsRunning()) running.emplace_back(component);
  }
  if (!overlay) {
    if (running.empty()) return;
    overlay = SceneObject::Create("DebugOverlay")->Add<DebugOverlay>();
    overlay->Object().KeepAcrossScenes();
  }
  // Disabled while nothing runs, so that the triangles of the last frame don't stay on the screen.
  overlay->SetEnabled(!running.empty());
  if (!running.empty()) overlay->RunFrame(running);
}

const FrameTask kTask(FrameStep::Overlay, RunDebugWidgets);

}  // namespace

// The object is still under construction here, so the cast to Component waits until
// RunDebugWidgets.
DebugDrawn::DebugDrawn() { Drawers().push_back(this); }

DebugDrawn::~DebugDrawn() { std::erase(Drawers(), this); }

bool DebugWidgets::Button(const Rect& area, const std::string& label, float textSize) {
  ImGui::SetCursorScreenPos({area.x, area.y});
  ImGui::SetWindowFontScale(textSize / kTextSize);
  // ImGui takes the id from `###` onward, so a button stays the same one when its label changes
  // during a press. Two at the same place in one component would share an id.
  const std::string uniqueLabel = fmt::format("{}###{},{}", label, area.x, area.y);
  const bool clicked = ImGui::Button(uniqueLabel.c_str(), {area.width, area.height});
  ImGui::SetWindowFontScale(1);
  return clicked;
}

void DebugWidgets::Label(const Rect& area, const std::string& text, float textSize, Color colour) {
  ImGui::GetWindowDrawList()->AddText(nullptr, textSize, {area.x, area.y}, std::bit_cast<ImU32>(PackedColor(colour)),
                                      text.c_str(), nullptr, area.width);
}

}  // namespace engine
