// Running lpxc and lpxdump from the tests, and the files they work on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lpxtest {

using Bytes = std::vector<uint8_t>;

// A file name in the test's temporary directory, unique to this process.
std::string TempPath(const std::string& name);

std::string ReadText(const std::string& path);
Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const void* data, std::size_t size);
inline void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, text.data(), text.size());
}

// Runs a program of the build (LPX_BIN_DIR) with arguments, without a shell; its exit status
// (-1 when it could not be started). Standard output and error are collected into *output.
int RunTool(const std::string& tool, const std::vector<std::string>& args, std::string* output);

// Compiles a description with lpxc; the .LPX bytes, or an empty vector (with a test failure
// carrying lpxc's message) when lpxc refuses it.
Bytes Compile(const std::string& description);
// Dumps .LPX bytes with lpxdump; the text without its first comment line.
std::string Dump(const Bytes& lpx);
// The contents of a fixture file below tests/data/lpx.
std::string Fixture(const std::string& name);

}  // namespace lpxtest
