// Sound players that components look up by name at their first frame: a missing one is silence
// the player would never notice and the author never hear about.
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/animations/touch_animation.h"
#include "game/debug/lint_report.h"
#include "game/puzzles/rotate.h"
#include "game/puzzles/sort.h"

namespace {

// The players each kind of component takes from the children of "SE".
const std::map<std::string, std::vector<std::string>>& SharedPlayers() {
  // Built on the first call and kept for the rest of the program. CheckSounds holds pointers to
  // the lists inside, so the table must not become a temporary or change after it is built.
  static const std::map<std::string, std::vector<std::string>> table = [] {
    std::map<std::string, std::vector<std::string>> t{
        {"TouchManager", {"correct", "getItem", "room"}}, {"Room", {"room"}},
        {"ItemBox", {"selectItem", "sideMenu"}},          {"CloudAnimation", {"cloud"}},
        {"AnswerAction", {"correct", "getItem"}},
    };
    t["Pattern"] = {"pattern", "pattern_incorrect"};
    t["SortItem"] = {"setItem", "correct"};
    return t;
  }();
  return table;
}

// Accepts null and answers false, so the result of Child or FindByTag can be passed in directly:
// an absent object and an object without an AudioSource count as the same lack.
bool HasPlayer(const engine::GameObject* object) {
  return object && object->GetComponent<engine::AudioSource>() != nullptr;
}

// Looks at direct children only, by exact name. A null parent gives null, so when the scene has no
// "SE" every player wanted from it comes out as missing.
const engine::GameObject* Child(const engine::GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (const auto& child : parent->children())
    if (child->name == name) return child.get();
  return nullptr;
}

// The walk cannot be broken off from inside the callback. The test on found therefore keeps the
// first match from being replaced by later ones.
const engine::GameObject* FindByTag(const LintReport& report, const std::string& tag) {
  const engine::GameObject* found = nullptr;
  for (engine::GameObject* root : report.roots())
    root->ForEachInTree([&](engine::GameObject& o) {
      if (!found && o.tag == tag) found = &o;
    });
  return found;
}

}  // namespace

namespace stage_lint {

void CheckSounds(LintReport& report) {
  // Both objects are looked up once, before the walk. Either may be null, and the messages below
  // depend on which one is.
  const engine::GameObject* shared = report.FindByName("SE");
  const engine::GameObject* runtime = report.FindByName("_SE");
  // Lives outside the callback so that it spans the whole scene. Besides player names it holds the
  // keys "_SE" and "#GetItemSound"; the "#" keeps the tag apart from a player of the same name.
  std::map<std::string, bool> reported;
  report.ForEachComponent([&](engine::GameObject& object, engine::Component& component) {
    const std::string& type = component.TypeName();
    static const std::vector<std::string> ANIMATION_PLAYERS{"setItem", "useItem"};
    // Every puzzle without a sound of its own clicks; Rotate and Sort always take the click.
    static const std::vector<std::string> PUZZLE_PLAYERS{"click"};
    // Stays null for a component that looks up no shared player. Otherwise it points at one of the
    // static lists, which outlive this call.
    const std::vector<std::string>* wanted = nullptr;
    // The order decides: a type named in the table uses its table entry even if it also derives
    // from TouchAnimation or Answer. The table goes by exact type name, the later branches accept
    // derived types.
    if (auto it = SharedPlayers().find(type); it != SharedPlayers().end()) wanted = &it->second;
    else if (dynamic_cast<TouchAnimation*>(&component)) wanted = &ANIMATION_PLAYERS;
    else if (auto* puzzle = dynamic_cast<Answer*>(&component);
             puzzle && (!puzzle->inputSE.WasSet() || dynamic_cast<Rotate*>(puzzle) || dynamic_cast<Sort*>(puzzle)))
      wanted = &PUZZLE_PLAYERS;
    if (wanted)
      for (const std::string& name : *wanted) {
        // Because of the short circuit, reported is only consulted for a player that is missing;
        // reading an unknown name enters it as false. If both a TouchManager and a SortItem want a
        // missing "correct", the one visited first is named and the other stays silent.
        if (HasPlayer(Child(shared, name)) || reported[name]) continue;
        reported[name] = true;  // one line per missing player, naming the first that wants it
        report.Add(&object, &component, "",
                   shared
                       ? "looks up the sound player \"" + name + "\", which the scene object " + shared->Path() +
                             " does not hold (a child of that name with an AudioSource)"
                       : "looks up the sound player \"" + name + "\" under \"SE\", but the scene has no object \"SE\"");
      }

    // Either field is enough: a clip set in "se" or at least one entry in "audios". FieldAs gives
    // null when it finds no such field, and the component then counts as adding nothing.
    bool addsPlayers = false;
    if (auto* clip = LintReport::FieldAs<std::shared_ptr<engine::AudioClip>>(component, "se"))
      addsPlayers = *clip != nullptr;
    if (auto* clips = LintReport::FieldAs<std::vector<std::shared_ptr<engine::AudioClip>>>(component, "audios"))
      addsPlayers = addsPlayers || !clips->empty();
    if (addsPlayers && !runtime && !reported["_SE"]) {
      reported["_SE"] = true;
      report.Add(&object, &component, "",
                 "adds sound players of its own to \"_SE\", but the scene has no object \"_SE\"");
    }

    // The type is tested first, so the search through all trees for the tag only happens for
    // pickups.
    if (type == "PickupObj" && !HasPlayer(FindByTag(report, "GetItemSound")) && !reported["#GetItemSound"]) {
      reported["#GetItemSound"] = true;
      report.Add(&object, &component, "",
                 "plays the sound player tagged \"GetItemSound\", and no object with a player has that tag");
    }
    // These players must be children of the manager's own object, so the scene-wide results for
    // "SE" and "_SE" are not used. Each missing child is reported separately.
    if (type == "SoundManager") {
      if (!HasPlayer(Child(&object, "BGM")))
        report.Add(&object, &component, "", "needs a child \"BGM\" with the music's AudioSource");
      for (const char* name : {"SE", "_SE"})
        if (!Child(&object, name)) report.Add(&object, &component, "", std::string("needs a child \"") + name + "\"");
    }
    if (type == "TitleSceneManager" && !shared)
      report.Add(&object, &component, "", "mutes the players below the scene object \"SE\", and there is none");
  });
}

}  // namespace stage_lint
