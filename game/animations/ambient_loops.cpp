/*
 * Expands a table row and an answer string into the timeline of a named loop. Build lays out the
 * row's lead, then the steps of each answer character followed by the row's afterEach steps, then
 * its end steps, and passes on the repeat count and start mode. The table is created on first use
 * and never changed, so row pointers and name views stay valid. Adding a loop to Exists, Names and
 * Build takes only a new row.
 */
#include "game/animations/ambient_loops.h"

#include <algorithm>
#include <string>

using namespace timeline;
using engine::Ease;

namespace {

// One row: the moments at build time, the wait before every repetition, the steps of one character
// (empty for a character without a rule), the steps after every character and at the end.
struct Row {
  // Must view a null-terminated literal, because Build passes its data() on as a C string.
  std::string_view name;
  Steps atBuild = {};
  float lead = 0;
  // Must be set while usesAnswer is true, since Build calls it without a check. Being a plain
  // function pointer, it cannot hold a lambda that captures.
  Steps (*perCharacter)(char c) = nullptr;
  Steps afterEach = {};
  Steps end = {};
  int loops = -1;
  bool startAtOnce = false;
  bool usesAnswer = true;
};

// One blink is 0.2 s in and 0.2 s out, so Blinks(3) takes 1.2 s.
Steps Blinks(int n) {
  Steps steps;
  for (int i = 0; i < n; ++i) {
    steps.push_back(FadeIn(Img(0), 0.2f, IQ));
    steps.push_back(FadeOut(Img(0), 0.2f, IQ));
  }
  return steps;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {.name = "Fan",
       .atBuild = {SetRotation(ITEM_IMAGE, {0, 0, 0})},
       .perCharacter = [](char) -> Steps { return {}; },
       .end = {TurnBy(ITEM_IMAGE, -360, 1, LIN)},
       .usesAnswer = false},
      {.name = "Sleep",
       .atBuild = {SetScale(ITEM_IMAGE, 0)},
       .lead = 1,
       .perCharacter = [](char c) -> Steps {
         if (c != '0' && c != '1') return {};
         // The size tells the digits apart: '1' grows to full scale, '0' to half.
         const float peak = c == '1' ? 1.0f : 0.5f;
         return {Se(0), ScaleTo(ITEM_IMAGE, peak, 1.25f, Ease::OutCubic), ScaleTo(ITEM_IMAGE, 0, 1.25f), Wait(0.3f),
                 StopSe(0)};
       }},
      {.name = "Steam",
       .atBuild = {SetPosition(ITEM_IMAGE, {0, 0, 0})},
       .lead = 1,
       .perCharacter = [](char c) -> Steps {
         if (c < '0' || c > '2') return {};
         // Characters '0' to '2' pick images 1 to 3, one further along than in the Owl and Mochi
         // rows.
         const Target layer = Img(c - '0' + 1);
         // The last move returns the item to the position set at build time, so the next character
         // starts from the same place.
         return {Se(0),
                 FadeTo(layer, 0.1f, 0.1f),
                 FadeTo(layer, 0.5f, 1.5f),
                 With(MoveTo(ITEM_IMAGE, 0, 160, 1.5f, Ease::OutSine)),
                 FadeOut(layer, 1.2f),
                 MoveTo(ITEM_IMAGE, 0, 0, 0.1f),
                 StopSe(0)};
       }},
      {.name = "Toilet",
       .atBuild = {StopEmitting(Particles(0)), ClearEmitter(Particles(0))},
       .perCharacter = [](char c) -> Steps {
         if (c != '0' && c != '1') return {};
         const engine::Vec3 turn = c == '0' ? engine::Vec3{0, 180, -180} : engine::Vec3{0, 0, -180};
         // The volume is raised first because the previous character's fade left it at 0.
         return {SetRotation(Particles(0), turn), SetVolume(SeAt(0), 1),      Wait(0.7f), Se(0),
                 PlayEmitter(Particles(0)),       VolumeTo(SeAt(0), 0, 3.5f), StopSe(0),  StopEmitting(Particles(0))};
       },
       .end = {Wait(1.5f)},
       .startAtOnce = true},
      {.name = "Owl",
       .lead = 1,
       .perCharacter = [](char c) -> Steps {
         if (c != '0' && c != '1') return {};
         const Target layer = Img(c - '0');
         return {Se(0), FadeIn(layer, 1, IQ), FadeOut(layer, 1, IQ), StopSe(0)};
       },
       .loops = 100},
      {.name = "Mochi",
       .lead = 1,
       .perCharacter = [](char c) -> Steps {
         if (c != '0' && c != '1') return {};
         const Target layer = Img(c - '0');
         // With its waits, '0' takes 0.3 + 1 + 0.1 + 1 = 2.4 s and '1' takes 0.3 + 1.2 + 0.1 + 1.2
         // = 2.8 s.
         const float d = c == '0' ? 1.0f : 1.2f;
         return {Wait(0.3f), Se(0), FadeIn(layer, d), Wait(0.1f), FadeOut(layer, d, Ease::InQuad), StopSe(0)};
       },
       .loops = 100},
      {.name = "Light",
       .lead = 1,
       .perCharacter = [](char c) -> Steps {
         // A digit blinks once more than its value, so that '0' is visible too; the pause in
         // afterEach separates neighbouring digits.
         if (c == '2') return Blinks(3);
         if (c == '1') return Blinks(2);
         if (c == '0') return Blinks(1);
         return {};
       },
       .afterEach = {Wait(1)},
       .loops = 100},
  };
  return rows;
}

const Row* Find(std::string_view name) {
  for (const Row& row : Rows())
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace

namespace ambient_loops {

bool Exists(std::string_view name) { return Find(name) != nullptr; }

const std::vector<std::string_view>& Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Row& row : Rows()) out.push_back(row.name);
    return out;
  }();
  return names;
}

std::optional<Built> Build(std::string_view name, std::string_view answer) {
  const Row* row = Find(name);
  if (!row) return std::nullopt;
  Built built;
  built.timeline = std::make_unique<Timeline>(Timeline{.name = row->name.data(), .atStart = row->atBuild});
  Steps& steps = built.timeline->steps;
  // The lead is an ordinary step and so counts in every repetition: Light with the answer "1"
  // takes 1 + 0.8 + 1 = 2.8 s each time.
  if (row->lead > 0) steps.push_back(Wait(row->lead));
  if (row->usesAnswer)
    for (char c : answer) {
      for (Step& step : row->perCharacter(c)) steps.push_back(std::move(step));
      // Added whether or not the character had steps, so in Light a character without a rule still
      // costs the 1 s pause.
      steps.insert(steps.end(), row->afterEach.begin(), row->afterEach.end());
    }
  // An empty answer leaves just the lead and these steps. Toilet has no lead, so its 1.5 s wait is
  // then what gives the endless loop a length.
  steps.insert(steps.end(), row->end.begin(), row->end.end());
  built.loops = row->loops;
  built.startAtOnce = row->startAtOnce;
  return built;
}

}  // namespace ambient_loops
