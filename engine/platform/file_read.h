// FileRead: the one way every reader of the engine and the game takes a whole file into memory
// (saves, preferences, scenes, prefabs, resources, pictures, sounds). A file handed to us may be
// anything a hostile or damaged disk holds, so only a regular file of bounded size is read:
//   - a FIFO, a device (or a link to one) or a directory is refused before it is opened, because
//     opening a FIFO blocks and reading /dev/zero never ends;
//   - the file is opened non-blocking, so a FIFO swapped in after the check cannot block either;
//   - the size is checked before anything is allocated, and reading stops at the cap, so a sparse
//     terabyte or a file that grows while it is read never takes more than the cap in memory.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class FileRead {
 public:
  // Saves and preferences: a real one is a few kilobytes.
  static constexpr size_t DATA_MAX_BYTES = 4u << 20;
  // Content (scenes, prefabs, pictures, sounds, scripts): the largest shipped picture is far below.
  static constexpr size_t CONTENT_MAX_BYTES = 64u << 20;

  enum class Status {
    Ok,
    Missing,     // nothing at the path (or a dangling link)
    NotRegular,  // a FIFO, device, socket or directory
    TooLarge,    // larger than the cap
    Failed,      // open or read failed (permissions, I/O)
  };

  struct Result {
    Status status = Status::Failed;
    // Without the path: "is a FIFO, not a regular file", "is 1099511627776 bytes, more than ...".
    std::string reason;
    explicit operator bool() const { return status == Status::Ok; }
  };

  // The whole file into contents (untouched unless the read succeeds).
  static Result Whole(const std::string& path, size_t maxBytes, std::string& contents);
};

}  // namespace engine
