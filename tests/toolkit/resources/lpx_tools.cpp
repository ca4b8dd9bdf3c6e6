/*
 * Runs the lpxc and lpxdump programs as child processes and passes data to and from them through
 * temporary files. Compile and Dump write their argument to a file, let RunTool do the work, then
 * read the result and remove the files. A tool that fails becomes a test failure here, so callers
 * handle only bytes and text. The file names depend on the process id and fixed words, so calls
 * within one process share them and must not overlap.
 */
#include "lpx_tools.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern char** environ;

namespace lpxtest {

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "lpx_" + std::to_string(getpid()) + "_" + name;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

Bytes ReadBytes(const std::string& path) {
  std::string s = ReadText(path);
  return Bytes(s.begin(), s.end());
}

void WriteBytes(const std::string& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

int RunTool(const std::string& tool, const std::vector<std::string>& args, std::string* output) {
  std::string program = std::string(LPX_BIN_DIR) + "/" + tool;
  std::string log = TempPath(tool + ".log");
  std::vector<char*> argv = {program.data()};
  // posix_spawn wants pointers to writable characters, so the arguments are copied; the copies
  // must stay unchanged until the call, because argv points into them.
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // This must follow the redirection of descriptor 1: descriptor 2 then shares the log, where the
  // other order would tie it to the parent's output.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  if (output) *output = ReadText(log);
  std::remove(log.c_str());
  // A child ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Bytes Compile(const std::string& description) {
  std::string in = TempPath("compile.lpxt"), out = TempPath("compile.LPX");
  WriteText(in, description);
  // Removes any leftover output, so the bytes read below can only come from this run.
  std::remove(out.c_str());
  std::string messages;
  int status = RunTool("lpxc", {"-o", out, in}, &messages);
  if (status != 0) {
    ADD_FAILURE() << "lpxc refused the description: " << messages;
    return {};
  }
  Bytes bytes = ReadBytes(out);
  std::remove(in.c_str());
  std::remove(out.c_str());
  return bytes;
}

std::string Dump(const Bytes& lpx) {
  std::string in = TempPath("dump.LPX"), out = TempPath("dump.lpxt");
  WriteBytes(in, lpx.data(), lpx.size());
  std::string messages;
  int status = RunTool("lpxdump", {"-o", out, in}, &messages);
  EXPECT_EQ(status, 0) << messages;
  std::string text = ReadText(out);
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::size_t nl = text.find('\n');
  return nl == std::string::npos ? text : text.substr(nl + 1);
}

std::string Fixture(const std::string& name) {
  return ReadText(std::string(LPX_TEST_DATA) + "/lpx/" + name);
}

}  // namespace lpxtest
