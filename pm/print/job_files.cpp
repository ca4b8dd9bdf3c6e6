// Writing job PDFs to files.
#include "print/job_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/write_all.h"

namespace pm::detail {
namespace {

// Stores a finished PDF either under a fresh name derived from the job name or at an exact path
// given by the caller. Both ways open a descriptor and hand it to writeAndClose, which closes it
// whatever happens. Failure shows as an empty path or false, and the reason is given only when
// error is not null.
constexpr std::size_t kMaxBaseName = 80;
constexpr int kMaxNumbered = 9999;

bool keptByte(unsigned char c) {
  // strchr also finds the terminating null of its string, so without the test for 0 a zero byte
  // would be kept.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         (c != 0 && std::strchr(" -_.,()+", c) != nullptr);
}

// Writes and closes `fd`; false (and the reason) on any failure.
bool writeAndClose(int fd, const std::string& pdf, const std::string& path, std::string* error) {
  bool ok = WriteAll(fd, pdf);
  int writeErrno = errno;
  // close stands first so that it runs even after a failed write; an error that appears only at
  // close also fails the job.
  ok = (::close(fd) == 0) && ok;
  if (!ok && error) *error = "cannot write " + path + ": " + std::strerror(writeErrno);
  return ok;
}

}  // namespace

std::string JobFileBaseName(const std::string& jobName) {
  std::string name;
  for (unsigned char c : jobName) {
    // Skips only while nothing has been kept: " ..a/b " gives "a_b", the last blank being removed
    // after the loop.
    if (name.empty() && (c == '.' || c == ' ')) continue;
    name += keptByte(c) ? static_cast<char>(c) : '_';
    if (name.size() == kMaxBaseName) break;
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? std::string("Job") : name;
}

std::string WriteJobFile(const std::string& dir, const std::string& jobName, const std::string& pdf,
                         std::string* error) {
  // Creating and removing go through this descriptor, so both act on the same directory even if
  // its path is renamed meanwhile.
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    if (error) *error = "cannot open directory " + dir + ": " + std::strerror(errno);
    return {};
  }
  std::string base = JobFileBaseName(jobName);
  std::string result;
  // Only a name already taken leads to another round; success or a different error leaves the
  // loop.
  for (int n = 1; n <= kMaxNumbered && result.empty(); ++n) {
    std::string file = base;
    if (n > 1) file.append("-").append(std::to_string(n));
    file += ".pdf";
    // O_EXCL: never replace a file, and never follow a link planted under the name.
    int fd = ::openat(dirFd, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      if (error) *error = "cannot create " + file + " in " + dir + ": " + std::strerror(errno);
      break;
    }
    // dir cannot be empty here, as opening an empty path would have failed above, so back() is
    // valid.
    std::string path = dir + (dir.back() == '/' ? "" : "/") + file;
    // A file that could not be written completely is removed again.
    if (writeAndClose(fd, pdf, path, error))
      result = path;
    else
      ::unlinkat(dirFd, file.c_str(), 0);
    break;
  }
  if (result.empty() && error && error->empty()) *error = "no free file name in " + dir;
  ::close(dirFd);
  return result;
}

bool WriteDirectFile(const std::string& path, const std::string& pdf, std::string* error) {
  // Unlike WriteJobFile, this replaces existing content and follows links, because the caller
  // chose the exact path.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  return writeAndClose(fd, pdf, path, error);
}

}  // namespace pm::detail
