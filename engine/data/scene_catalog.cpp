/*
 * Builds the table from scene number to content path by listing the scene folder once. Scan reads
 * the number from the front of each file name, and PathOf then answers from the table without
 * touching the disk.
 */
#include "engine/data/scene_catalog.h"

#include <charconv>
#include <filesystem>
#include <set>

#include "engine/data/content_path.h"

namespace engine {

SceneCatalog SceneCatalog::Scan(std::vector<std::string>& problems) {
  namespace fs = std::filesystem;
  SceneCatalog catalog;
  std::string folder = ContentPath::File(FOLDER);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    problems.push_back(folder + ": no scene folder (" + ec.message() + ")");
    return catalog;
  }
  std::set<int> clashing;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::path& path = it->path();
    std::string name = path.filename().string();
    if (path.extension() != ".json" || !it->is_regular_file(ec)) continue;
    int index = -1;
    // Reads the leading digits: "12_boss.json" gives 12 with `end` at the underscore, while
    // "intro.json" fails. Leading zeros do not count, so "1_a.json" and "01_b.json" clash.
    auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (err != std::errc() || end == name.data() || *end != '_' || index < 0) continue;  // not a numbered scene
    std::string contentPath = std::string(FOLDER) + "/" + name;
    // emplace keeps the first file on a clash. That entry must stay until the loop ends: if it
    // were erased at once, a third file with the same number would be accepted as the only one.
    if (auto [at, added] = catalog.scenes_.emplace(index, contentPath); !added) {
      // Directory order is arbitrary: name both files in a stable order.
      std::string a = std::min(at->second, contentPath), b = std::max(at->second, contentPath);
      problems.push_back(ContentPath::File(b) + ": scene number " + std::to_string(index) + " is also used by " + a);
      clashing.insert(index);
    }
  }
  for (int index : clashing) catalog.scenes_.erase(index);
  return catalog;
}

std::optional<std::string> SceneCatalog::PathOf(int buildIndex) const {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
