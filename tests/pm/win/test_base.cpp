// Base services: memory, the current directory and starting programs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "pm/base.h"

namespace pm::detail {
// Declared here by hand so that the tests can call the splitter directly. The name and parameter
// type must match the definition, or the test does not link.
std::vector<std::string> SplitParameters(const std::string& text);
}

using namespace pm;

namespace {

// mkdtemp replaces the X characters in place, so the template must be a writable array. An empty
// result means failure, which callers check before they build paths from it.
std::string TempDir() {
  char tmpl[] = "/tmp/pmbaseXXXXXX";
  const char* d = mkdtemp(tmpl);
  return d ? d : "";
}

TEST(BaseMemory, BlocksAreZeroedAlignedAndFreedOnce) {
  void* p = nullptr;
  ASSERT_EQ(DosAllocMem(&p, 16384, PAG_COMMIT | PAG_READ | PAG_WRITE), NO_ERROR);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u);
  auto* bytes = static_cast<unsigned char*>(p);
  bool zero = true;
  for (int i = 0; i < 16384; ++i) zero = zero && bytes[i] == 0;
  EXPECT_TRUE(zero);
  EXPECT_EQ(DosFreeMem(p), NO_ERROR);
  // A second free is reported as an error and does no harm, and so is the address of a local
  // variable that never came from an allocation.
  EXPECT_EQ(DosFreeMem(p), ERROR_INVALID_ADDRESS);
  int local = 0;
  EXPECT_EQ(DosFreeMem(&local), ERROR_INVALID_ADDRESS);
  EXPECT_EQ(DosAllocMem(&p, 0, PAG_COMMIT), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosAllocMem(nullptr, 10, PAG_COMMIT), ERROR_INVALID_PARAMETER);
  ASSERT_EQ(DosAllocSharedMem(&p, nullptr, 10, OBJ_GIVEABLE), NO_ERROR);
  EXPECT_EQ(DosFreeMem(p), NO_ERROR);
}

TEST(BaseDirectory, CurrentDirectoryRoundTrip) {
  std::string dir = TempDir();
  ASSERT_FALSE(dir.empty());
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0700), 0);
  ASSERT_EQ(DosSetCurrentDir(dir.c_str()), NO_ERROR);
  char buf[4096];
  // The length works both ways: it holds the buffer size on entry, and after an overflow the size
  // that is needed. It is therefore set again before each query.
  ULONG cb = sizeof buf;
  ASSERT_EQ(DosQueryCurrentDir(0, buf, &cb), NO_ERROR);
  EXPECT_EQ(std::string(buf), dir);
  // Backslashes separate as well.
  EXPECT_EQ(DosSetCurrentDir("sub\\..\\sub"), NO_ERROR);
  cb = sizeof buf;
  ASSERT_EQ(DosQueryCurrentDir(0, buf, &cb), NO_ERROR);
  // The relative path was resolved against the old directory, and the ".." is gone from the
  // result.
  EXPECT_EQ(std::string(buf), dir + "/sub");
  cb = 3;
  EXPECT_EQ(DosQueryCurrentDir(0, buf, &cb), ERROR_BUFFER_OVERFLOW);
  // The size needed is the directory plus "/sub" (4) and the terminator (1).
  EXPECT_EQ(cb, dir.size() + 5);
  EXPECT_EQ(DosSetCurrentDir((dir + "/nothing").c_str()), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(DosSetCurrentDir(""), ERROR_PATH_NOT_FOUND);
}

// Inside quotes a doubled quote stands for one quote character, so the fourth case yields say "hi"
// as one argument. A pair of quotes alone gives one empty argument, while empty text gives none.
// Shell characters such as ; and $ stay literal.
TEST(BaseStartApp, ParametersAreSplitWithoutAShell) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
  } cases[] = {
      {"", {}},
      {"  a  b\tc ", {"a", "b", "c"}},
      {"\"two words\" x", {"two words", "x"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"\"\"", {""}},
      {"a;rm -rf $HOME `x`", {"a;rm", "-rf", "$HOME", "`x`"}},
  };
  for (const Case& c : cases) EXPECT_EQ(detail::SplitParameters(c.text), c.args) << c.text;
}

TEST(BaseStartApp, StartsARealProcessWithLiteralArguments) {
  std::string dir = TempDir();
  ASSERT_FALSE(dir.empty());
  PROGDETAILS pd;
  pd.pszExecutable = "touch";
  pd.pszStartupDir = dir.c_str();
  // This splits into three arguments, and touch creates one file for each. A shell would have cut
  // the line at the semicolon and run the substitution.
  HAPP app = WinStartApp(0, &pd, "\"a b\" c;d $(x)", nullptr, 0);
  ASSERT_NE(app, 0u);
  int status = 0;
  // The application handle is the process id. Waiting for it makes sure that the files exist
  // before they are looked up.
  ASSERT_EQ(waitpid(static_cast<pid_t>(app), &status, 0), static_cast<pid_t>(app));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const char* name : {"a b", "c;d", "$(x)"}) {
    struct stat st;
    EXPECT_EQ(stat((dir + "/" + name).c_str(), &st), 0) << name;
  }
}

TEST(BaseStartApp, FailsForMissingProgramsAndDirectories) {
  PROGDETAILS pd;
  pd.pszExecutable = "/nonexistent/program";
  EXPECT_EQ(WinStartApp(0, &pd, nullptr, nullptr, 0), 0u);
  pd.pszExecutable = "no-such-program-anywhere";
  EXPECT_EQ(WinStartApp(0, &pd, nullptr, nullptr, 0), 0u);
  // This program can be found, so the start directory is what makes the call fail.
  pd.pszExecutable = "true";
  pd.pszStartupDir = "/nonexistent/dir";
  EXPECT_EQ(WinStartApp(0, &pd, nullptr, nullptr, 0), 0u);
  EXPECT_EQ(WinStartApp(0, nullptr, nullptr, nullptr, 0), 0u);
}

}  // namespace
