#include "engine/platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

FileRead::Result Refused(const struct stat& st) {
  return {FileRead::Status::NotRegular, std::string("is ") + KindOf(st.st_mode) + ", not a regular file"};
}

FileRead::Result TooLarge(unsigned long long size, size_t maxBytes) {
  return {FileRead::Status::TooLarge, (size ? "is " + std::to_string(size) + " bytes" : std::string("is larger")) +
                                          ", more than the " + std::to_string(maxBytes) +
                                          " bytes such a file may hold"};
}

}  // namespace

FileRead::Result FileRead::Whole(const std::string& path, size_t maxBytes, std::string& contents) {
  struct stat st {};
  // stat, not lstat: a link is judged by what it leads to (a link to /dev/zero is a device).
  if (stat(path.c_str(), &st) != 0) {
    int err = errno;
    if (err == ENOENT || err == ENOTDIR) return {Status::Missing, "no such file"};
    return {Status::Failed, std::string("cannot be read: ") + std::strerror(err)};
  }
  if (!S_ISREG(st.st_mode)) return Refused(st);
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    return TooLarge(static_cast<unsigned long long>(st.st_size), maxBytes);

  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT) return {Status::Missing, "no such file"};
    return {Status::Failed, std::string("cannot be opened: ") + std::strerror(err)};
  }
  // The file may have been swapped between the stat and the open: what counts is what is open.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return Refused(st);
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    close(fd);
    return TooLarge(static_cast<unsigned long long>(st.st_size), maxBytes);
  }
  std::string data;
  data.reserve(static_cast<size_t>(st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      close(fd);
      return {Status::Failed, std::string("cannot be read: ") + std::strerror(err)};
    }
    // A file that grows while it is read stops at the cap as one too large from the start would.
    if (data.size() + static_cast<size_t>(n) > maxBytes) {
      close(fd);
      return TooLarge(0, maxBytes);
    }
    data.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  contents = std::move(data);
  return {Status::Ok, {}};
}

}  // namespace engine
