// One profile file on disk, read again whenever another writer changed it.
#pragma once

#include <sys/types.h>

#include <string>

#include "base/ini_file.h"

namespace pm::detail {

class ProfileStore {
 public:
  explicit ProfileStore(std::string path = {}) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // Points the store at another file (the next access reads it).
  void setPath(const std::string& path);

  // The contents, read again first when the file changed since it was last read.
  const IniFile& read();
  // Applies `change` to the current contents and writes the file (atomically, through a
  // temporary file and a rename; missing directories are created). Writers of other processes
  // are kept out meanwhile by a lock on "<file>.lock", so no change of theirs is lost. False
  // when the file cannot be written; the contents in memory then stay as they were on disk.
  template <typename Change>
  bool modify(Change change) {
    int lock = lockFile();
    if (lock < 0) return false;
    IniFile next = read();
    change(next);
    bool ok = write(next);
    unlockFile(lock);
    return ok;
  }

 private:
  bool write(const IniFile& next);
  // Creates the directory and takes the lock; the descriptor, or -1.
  int lockFile();
  static void unlockFile(int fd);

  struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    long long mtimeNs = -1;
    bool operator==(const Identity&) const = default;
  };
  static Identity identify(const std::string& path);

  std::string path_;
  IniFile ini_;
  Identity seen_;
  bool loaded_ = false;
};

}  // namespace pm::detail
