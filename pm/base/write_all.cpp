// Writing a whole buffer to a file descriptor.
#include "base/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace pm::detail {

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace pm::detail
