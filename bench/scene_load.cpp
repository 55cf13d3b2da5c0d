// Scene load: parse, build, resolve every reference and binding, wake. A generated scene of rooms,
// each a button with an image, a target graphic reference and two bound calls.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/data/scene_loader.h"

namespace {

// Each room adds two objects, itself and its Lid, and the comma goes before each room except the
// first so that the array stays valid JSON.
std::string RoomScene(int rooms) {
  std::string objects;
  for (int i = 0; i < rooms; ++i) {
    std::string n = std::to_string(i);
    // In every room "./Lid" names the room's own child, while "Canvas/Room0/Lid" is the same full
    // path throughout, so both a relative and a full path get resolved once per room.
    objects += std::string(i ? "," : "") + R"({ "name": "Room)" + n + R"(", "rect": { "pos": [0, )" + n +
               R"(], "size": [400, 300] },
      "components": [ { "type": "Image", "color": [1, 1, 1, 1] },
        { "type": "Button", "targetGraphic": ".#Image",
          "onClick": [ { "target": "./Lid", "method": "SetActive", "arg": false },
                       { "target": "Canvas/Room0/Lid", "method": "SetActive", "arg": true } ] } ],
      "children": [ { "name": "Lid", "components": [ { "type": "Image" } ] } ] })";
  }
  return R"({ "name": "Bench", "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [ )" +
         objects + "] } ] }";
}

void SceneLoad(benchmark::State& state) {
  std::string text = RoomScene(int(state.range(0)));
  for (auto _ : state) {
    // The text is built once before the loop, so generating it is not timed.
    engine::SceneLoadResult result = engine::SceneLoader::LoadSceneText(text, "bench.json");
    if (!result.ok()) {
      state.SkipWithError(result.problems.front().c_str());
      break;
    }
    // The scene is local to the iteration, so tearing it down is timed along with the load.
    engine::Scene scene("Bench");
    scene.AdoptAll(std::move(result.roots));
    benchmark::DoNotOptimize(scene.ObjectCount());
  }
  // The one extra object is the Canvas: 100 rooms give 2 * 100 + 1 = 201 objects per iteration.
  state.SetItemsProcessed(state.iterations() * (2 * state.range(0) + 1));  // objects
}
BENCHMARK(SceneLoad)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
