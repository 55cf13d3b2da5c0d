/*
 * Finds changes by scanning the folder into a map from path to time and size, comparing it with
 * the map of the previous scan and then keeping the new one, so that a change is reported once.
 */
#include "app/content_watcher.h"

namespace app {

namespace fs = std::filesystem;

// root_ must stay declared before known_, because Scan() reads it while known_ is being
// initialised.
ContentWatcher::ContentWatcher(std::string root) : root_(std::move(root)), known_(Scan()) {}

std::map<std::string, ContentWatcher::Stamp> ContentWatcher::Scan() const {
  std::map<std::string, Stamp> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError)) continue;
    // An editor's swap and backup files are not content.
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || name.back() == '~') continue;
    Stamp stamp{it->last_write_time(fileError), it->file_size(fileError)};
    if (fileError) continue;  // gone between the listing and the look: the next scan tells
    files[fs::relative(it->path(), root_, fileError).generic_string()] = stamp;
  }
  return files;
}

std::vector<std::string> ContentWatcher::Changes() {
  std::map<std::string, Stamp> now = Scan();
  std::vector<std::string> changed;
  for (const auto& [path, stamp] : now)
    if (auto it = known_.find(path); it == known_.end() || !(it->second == stamp)) changed.push_back(path);
  // Paths found only in the old map were removed, so a renamed file is reported under both names.
  for (const auto& [path, stamp] : known_)
    if (!now.count(path)) changed.push_back(path);
  known_ = std::move(now);
  return changed;
}

}  // namespace app
