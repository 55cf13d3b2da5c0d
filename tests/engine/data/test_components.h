// Components used only by the data tests: one with a field of every kind the loader handles and a
// bindable method of every argument kind, a switch to point at, and a lifecycle probe. Their calls
// go to one log, so a test can read what ran and in which order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"

namespace engine::datatest {

std::vector<std::string>& Log();

// A text file under the content root, as an asset type: counts its loads to show sharing.
struct TestText {
  std::string text;
  static inline int loads = 0;
  static std::shared_ptr<TestText> LoadAsset(const std::string& path, std::string& error);
};

class TestSwitch : public Component {
 public:
  bool on = false;
  void Toggle() {
    on = !on;
    Log().push_back(name() + ".Toggle");
  }
  template <class V>
  void Fields(V& v) {
    v("on", on);
    v.Method("Toggle", &TestSwitch::Toggle);
  }
};

struct Wire {
  Ref<GameObject> to;
  int weight = 0;
  template <class V>
  void Fields(V& v) {
    v("to", to);
    v("weight", weight);
  }
};

class TestLamp : public Component {
 public:
  ESCAPE_ENUM(Mode, Off, Dim, Bright = 5)

  int count = 0;
  float level = 0;
  std::string label;
  bool lit = false;
  Mode mode = Mode::Off;
  Vec2 offset;
  Vec3 spot;
  Color tint;
  Ref<GameObject> target;
  Ref<TestSwitch> partner;
  std::vector<Ref<GameObject>> group;
  std::vector<Wire> wires;
  std::shared_ptr<TestText> note;
  Event onUse;

  void Ping() { Log().push_back(name() + ".Ping"); }
  void SetCount(int n) { Log().push_back(name() + ".SetCount " + std::to_string(n)); }
  void SetLevel(float f) { Log().push_back(name() + ".SetLevel " + std::to_string(f)); }
  void SetLabel(const std::string& s) { Log().push_back(name() + ".SetLabel " + s); }
  void SetLit(bool b) { Log().push_back(name() + ".SetLit " + (b ? "true" : "false")); }
  void Show(GameObject* o) { Log().push_back(name() + ".Show " + (o ? o->Path() : "null")); }
  void Pair(TestSwitch* s) { Log().push_back(name() + ".Pair " + (s ? s->gameObject()->Path() : "null")); }

  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("level", level);
    v("label", label);
    v("lit", lit);
    v("mode", mode);
    v("offset", offset);
    v("spot", spot);
    v("tint", tint);
    v("target", target);
    v("partner", partner);
    v("group", group);
    v("wires", wires);
    v("note", note);
    v("onUse", onUse);
    v.Method("Ping", &TestLamp::Ping);
    v.Method("SetCount", &TestLamp::SetCount);
    v.Method("SetLevel", &TestLamp::SetLevel);
    v.Method("SetLabel", &TestLamp::SetLabel);
    v.Method("SetLit", &TestLamp::SetLit);
    v.Method("Show", &TestLamp::Show);
    v.Method("Pair", &TestLamp::Pair);
  }
};

// Records its lifecycle as "Awake Path", "OnEnable Path", ...
class TestProbe : public Component {
 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { Log().push_back(std::string(hook) + " " + gameObject()->Path()); }
};

}  // namespace engine::datatest
