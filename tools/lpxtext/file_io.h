// Whole-file reading and writing for the two tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lpxtext {

// Reads the whole file; false when it cannot be opened or read.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out);
// Writes the bytes ("-" = standard output); false on any error.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace lpxtext
