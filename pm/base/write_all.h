// Writing a whole buffer to a file descriptor.
#pragma once

#include <string>

namespace pm::detail {

// Writes all of `data` to `fd`, going on after short writes and interruptions. False (errno
// set) on a failure.
bool WriteAll(int fd, const std::string& data);

}  // namespace pm::detail
