// Starting programs: real processes, parameters that reach them literally.
#include <chrono>
#include <set>
#include <thread>

#include "lpx/files_system.h"
#include "scratch_dir.h"

namespace files2test {
namespace {

// Waits until every named file exists in dir (the started program runs on its own); false
// when they do not all appear within a generous time.
bool WaitForFiles(const std::filesystem::path& dir, const std::set<std::string>& names) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    bool all = true;
    for (const std::string& n : names) all = all && std::filesystem::exists(dir / n);
    if (all) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) out.insert(e.path().filename());
  return out;
}

// Quotes a path for the parameter text: in double quotes, a quote doubled.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

TEST(Exec, ParametersArriveLiterally) {
  ScratchDir dir;
  // Names a shell would take apart, expand or run; each must become one file of exactly
  // that name.
  const std::set<std::string> names = {
      "with blank", "semi;colon", "$(echo x)", "`echo y`", "star*", "pipe|tee", "amp&",
      ">redirect", "back\\slash", "it's", "say \"hi\"", "$HOME", "tab\there",
  };
  std::string params;
  for (const std::string& n : names) params += Quoted(dir / n) + " ";
  ASSERT_EQ(Li_Exec(0, "/usr/bin/touch", params.c_str(), 0), 0);
  ASSERT_TRUE(WaitForFiles(dir.path(), names));
  EXPECT_EQ(FilesIn(dir.path()), names);
}

TEST(Exec, BlanksSeparateUnquotedArguments) {
  ScratchDir dir;
  const std::string params = dir / "one" + "  \t" + dir / "two" + " " + dir / "x;y";
  ASSERT_EQ(Li_Exec(0, "/usr/bin/touch", params.c_str(), 0), 0);
  const std::set<std::string> names = {"one", "two", "x;y"};
  ASSERT_TRUE(WaitForFiles(dir.path(), names));
  EXPECT_EQ(FilesIn(dir.path()), names);
}

TEST(Exec, NameIsLookedUpInPathAndModesStart) {
  ScratchDir dir;
  for (int16_t mode : {int16_t{0}, int16_t{1}, LPX_EXEC_INVISIBLE}) {
    const std::string name = "mode" + std::to_string(mode);
    ASSERT_EQ(Li_Exec(0, "touch", Quoted(dir / name).c_str(), mode), 0) << mode;
    EXPECT_TRUE(WaitForFiles(dir.path(), {name})) << mode;
  }
}

TEST(Exec, NoParametersStartsTheProgram) {
  EXPECT_EQ(Li_Exec(0, "/bin/true", nullptr, 0), 0);
  EXPECT_EQ(Li_Exec(0, "/bin/true", "", 0), 0);
}

TEST(Exec, ProgramsThatCannotStart) {
  ScratchDir dir;
  const std::string notExecutable = dir / "plain.txt";
  std::FILE* f = std::fopen(notExecutable.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("not a program\n", f);
  std::fclose(f);
  const struct {
    const char* program;
  } cases[] = {
      {nullptr},
      {""},
      {"/nonexistent/dir/program"},
      {"no-such-program-on-the-path-xyz"},
      {notExecutable.c_str()},
      {"/usr/bin"},  // a directory
  };
  for (const auto& c : cases) EXPECT_EQ(Li_Exec(0, c.program, "x", 0), 1) << (c.program ? c.program : "(null)");
}

TEST(Exec, ProgramTextIsNotACommandLine) {
  ScratchDir dir;
  // A program "name" holding a blank and a parameter is one (missing) file, not a command.
  const std::string program = "/usr/bin/touch " + dir / "made";
  EXPECT_EQ(Li_Exec(0, program.c_str(), "", 0), 1);
  EXPECT_TRUE(FilesIn(dir.path()).empty());
}

}  // namespace
}  // namespace files2test
