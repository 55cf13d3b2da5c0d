// What must hold for any input a player or an author can hand the game, shared by the corrupt-input
// test and the fuzz targets so both judge the same way. Each check returns an empty string when the
// outcome is sound, else one line saying what went wrong. "Sound" means: accepted, or refused with
// messages that name the file; nothing crashes; nothing the player owned is lost.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "app/play_script.h"
#include "engine/core/process_state.h"
#include "engine/core/scene.h"
#include "engine/data/scene_loader.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/storage.h"
#include "engine/render/draw_list.h"
#include "engine/time/routine.h"
#include "engine/time/tween_manager.h"
#include "engine/ui/ui_renderer.h"
#include "game/state/save_data.h"
#include "game/state/save_manager.h"

namespace reliability {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Whether a message leads with a file: the one loaded, or a file it uses (a prefab it places).
inline bool NamesAFile(const std::string& message, const std::string& fileName) {
  const std::string head = message.substr(0, message.find(": "));
  return head.find(fileName) != std::string::npos || (head.size() > 5 && head.ends_with(".json"));
}

// A load's outcome: a refused load has no trees and every message starts with the file it is about.
inline std::string CheckLoadOutcome(const engine::SceneLoadResult& result, const std::string& fileName, bool prefab) {
  if (result.ok()) {
    if (prefab && result.roots.size() != 1)
      return "an accepted prefab has " + std::to_string(result.roots.size()) + " roots";
    return {};
  }
  if (!result.roots.empty()) return "a refused load still handed out trees";
  for (const std::string& problem : result.problems)
    if (!NamesAFile(problem, fileName)) return "a message does not name the file: " + problem;
  return {};
}

// An accepted tree must also survive waking, a frame and the layout and draw-list pass.
inline std::string RunAccepted(engine::SceneLoadResult& result) {
  if (!result.ok() || result.roots.empty()) return {};
  {
    engine::Scene scene("Checked");
    scene.AdoptAll(std::move(result.roots));
    scene.Update();
    engine::DrawList list;
    list.SetPixelScale(0.5f);
    engine::UiRenderer renderer;
    renderer.Build(scene, list);
    scene.FlushDestroyed();
  }
  engine::ResetProcess();
  return {};
}

inline std::string CheckSceneText(std::string_view text, const std::string& fileName) {
  engine::SceneLoadResult result = engine::SceneLoader::LoadSceneText(text, fileName);
  if (std::string wrong = CheckLoadOutcome(result, fileName, false); !wrong.empty()) return wrong;
  return RunAccepted(result);
}

inline std::string CheckPrefabText(std::string_view text, const std::string& fileName) {
  engine::SceneLoadResult result = engine::SceneLoader::LoadPrefabText(text, fileName);
  if (std::string wrong = CheckLoadOutcome(result, fileName, true); !wrong.empty()) return wrong;
  return RunAccepted(result);
}

inline std::string CheckPlayScript(const std::string& source, const std::string& fileName) {
  std::string error;
  auto commands = app::ParsePlayScript(source, fileName, error);
  if (commands) return error.empty() ? std::string() : "an accepted script also reported: " + error;
  if (error.rfind(fileName + ":", 0) != 0) return "the refusal does not name the file: " + error;
  return {};
}

// `bytes` as the save file in the (empty) data directory, then a start of the game scene's flag
// store: it loads what it can, and a file it cannot use survives byte for byte (in place or kept
// aside) with an error line naming it. Then the player goes on: setting a flag writes a file that
// the next start loads as it is. Leaves the directory empty again.
inline std::string CheckSaveFile(std::string_view bytes) {
  const fs::path dir = engine::Storage::DataDir();
  const fs::path file = dir / SaveData::DefaultFileName();
  engine::ResetProcess();
  engine::Log::Clear();
  WriteBytes(file, bytes);

  std::string wrong;
  {
    engine::Scene scene("Checked");
    auto* save = scene.CreateObject("SaveManager")->AddComponent<SaveManager>();
    save->Load();
    (void)save->LoadItemData();
    (void)save->GetMinEnableFlag();

    bool kept = fs::exists(file) && ReadBytes(file) == bytes;
    bool setAside = false;
    for (auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().find(SaveData::BROKEN_SUFFIX) == std::string::npos) continue;
      setAside = true;
      kept |= ReadBytes(entry.path()) == bytes;
    }
    if (!kept) wrong = "the file's bytes are neither in place nor kept aside";
    if (setAside && !engine::Log::Contains(file.string())) wrong = "a file was kept aside without a line naming it";

    if (wrong.empty()) {
      save->SetEnableFlag(1);
      engine::ResetProcess();
      engine::Scene next("Checked");
      auto* again = next.CreateObject("SaveManager")->AddComponent<SaveManager>();
      again->Load();
      if (!fs::exists(file)) wrong = "the file written after a flag could not be loaded at the next start";
      else if (!again->GetEnableFlag(1)) wrong = "the flag set before the restart is gone";
    }
  }
  engine::ResetProcess();
  for (auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  return wrong;
}

}  // namespace reliability
