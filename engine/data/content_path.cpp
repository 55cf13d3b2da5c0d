#include "engine/data/content_path.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/assets.h"
#include "engine/platform/file_read.h"

namespace engine {

bool ContentPath::Check(std::string_view path, std::string& why) {
  if (path.empty()) {
    why = "empty path";
    return false;
  }
  if (path.front() == '/' || path.front() == '\\' || (path.size() > 1 && path[1] == ':')) {
    why = "path \"" + std::string(path) + "\" must be relative to the content folder";
    return false;
  }
  // Checked step by step rather than after normalising: "a/../b" is refused too, because data that
  // climbs at all is more likely a mistake than a shortcut.
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") {
      why = "path \"" + std::string(path) + "\" leaves the content folder";
      return false;
    }
    start = end + 1;
  }
  return Contained(path, File(path), why);
}

bool ContentPath::Contained(std::string_view path, const std::string& file, std::string& why) {
  // A link inside the folder may lead anywhere; what counts is where the file really is. Missing
  // steps are kept as written (weakly), so a file that does not exist yet is judged by its folder.
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path root = fs::weakly_canonical(fs::absolute(Assets::ContentRoot(), ec), ec);
  if (ec) return true;  // no root to compare with: the read itself reports the problem
  fs::path real = fs::weakly_canonical(fs::absolute(file, ec), ec);
  if (ec) return true;
  auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (rootEnd == root.end()) return true;
  why = "path \"" + std::string(path) + "\" leads outside the content folder (to " + real.string() + ")";
  return false;
}

std::string ContentPath::File(std::string_view path) {
  std::string root = Assets::ContentRoot();
  if (root.empty()) return std::string(path);
  if (root.back() != '/') root += '/';
  return root + std::string(path);
}

bool ContentPath::Exists(std::string_view path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(File(path), ec);
}

bool ContentPath::ReadFile(const std::string& file, std::string& text, std::string& why) {
  FileRead::Result read = FileRead::Whole(file, FileRead::CONTENT_MAX_BYTES, text);
  if (!read) why = read.reason;
  return static_cast<bool>(read);
}

}  // namespace engine
