#include "engine/data/content_path.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/assets.h"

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
  return true;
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
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    why = "no such file";
    return false;
  }
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = "not a file";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "cannot be read";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    why = "cannot be read";
    return false;
  }
  text = buffer.str();
  return true;
}

}  // namespace engine
