/*
 * Turns asset paths into file paths under one process-wide root. Resolve checks the text of the
 * path first, then asks ContentPath::Contained where links lead, and writes filePath only when
 * both pass.
 */
#include "engine/data/assets.h"

#include <filesystem>

#include "engine/data/content_path.h"

namespace engine {

namespace {
std::string& Root() {
  static std::string root = "content";
  return root;
}
}  // namespace

void Assets::SetContentRoot(const std::string& dir) { Root() = dir.empty() ? "." : dir; }

const std::string& Assets::ContentRoot() { return Root(); }

bool Assets::Resolve(const std::string& assetPath, std::string& filePath, std::string& error) {
  namespace fs = std::filesystem;
  if (assetPath.empty()) {
    error = "empty asset path";
    return false;
  }
  fs::path relative(assetPath);
  if (relative.is_absolute() || relative.has_root_name()) {
    error = "asset path '" + assetPath + "' must be relative to the content root";
    return false;
  }
  // Compared after normalising, so "a/../b" becomes "b" and passes, while "a/../../b" becomes
  // "../b" and is refused.
  for (const fs::path& part : relative.lexically_normal()) {
    if (part == "..") {
      error = "asset path '" + assetPath + "' leaves the content root";
      return false;
    }
  }
  std::string file = (fs::path(Root()) / relative).string();
  if (!ContentPath::Contained(assetPath, file, error)) return false;
  filePath = std::move(file);
  return true;
}

}  // namespace engine
