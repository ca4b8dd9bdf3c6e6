// Profile files: reading when changed, writing through a temporary file.
#include "base/profile_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "base/write_all.h"

namespace pm::detail {
namespace {

// Creates every missing directory of `dir` (mode 0700: profiles are the user's own).
bool makeDirectories(const std::string& dir) {
  // An empty name comes from a path without a slash, which needs no directory made.
  if (dir.empty()) return true;
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::size_t slash = dir.find_last_of('/');
  // Parents are made first. A slash at position 0 ends the recursion, since the root needs no
  // creating.
  if (slash != std::string::npos && slash > 0 && !makeDirectories(dir.substr(0, slash)))
    return false;
  // Another process may create the directory between the stat and this call, so EEXIST counts as
  // success.
  return ::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

void ProfileStore::setPath(const std::string& path) {
  if (path == path_) return;
  path_ = path;
  loaded_ = false;
}

ProfileStore::Identity ProfileStore::identify(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return Identity{};
  return Identity{st.st_dev, st.st_ino, st.st_size,
                  static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

const IniFile& ProfileStore::read() {
  // The identity is taken before the contents: if the file changes during the read, seen_ holds
  // the older identity and the next call reads again.
  Identity now = identify(path_);
  if (loaded_ && now == seen_) return ini_;
  ini_ = IniFile{};
  // A missing file has size -1 and yields empty contents.
  if (now.size >= 0) {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ini_ = IniFile::parse(text.str());
  }
  seen_ = now;
  loaded_ = true;
  return ini_;
}

int ProfileStore::lockFile() {
  if (path_.empty()) return -1;
  std::size_t slash = path_.find_last_of('/');
  std::string dir = slash == std::string::npos ? std::string() : path_.substr(0, slash);
  if (!makeDirectories(dir)) return -1;
  // The lock needs a file of its own because write() replaces the profile by rename, and a lock on
  // the replaced file would not hold back a process opening the new one.
  int fd = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return -1;
    }
  }
  return fd;
}

void ProfileStore::unlockFile(int fd) {
  ::flock(fd, LOCK_UN);
  ::close(fd);
}

bool ProfileStore::write(const IniFile& next) {
  // The temporary file lies beside the target because rename cannot cross file systems.
  std::string tmp = path_ + ".XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = WriteAll(fd, next.serialize());
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(tmp.c_str(), path_.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  ini_ = next;
  // Noting the new identity spares the next read from parsing what was just written.
  seen_ = identify(path_);
  loaded_ = true;
  return true;
}

}  // namespace pm::detail
