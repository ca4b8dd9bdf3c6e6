// File names and files of print jobs.
#include "print/job_files.h"
#include "print_env.h"

using namespace pm::detail;

namespace {

class JobFiles : public pmtest::PrintEnv {};

// Leading dots go, path separators and other unsuitable characters become underscores, blanks at
// the end are cut and 80 characters are kept. So "../../etc/passwd" loses its first two dots and
// becomes "_.._etc_passwd". When nothing is left, the name is Job.
TEST_F(JobFiles, NamesStayInsideTheirDirectory) {
  struct Case {
    std::string job, file;
  };
  const Case cases[] = {
      {"Ventara 2.0 (32) - Titel", "Ventara 2.0 (32) - Titel"},
      {"../../etc/passwd", "_.._etc_passwd"},
      {"/abs/path", "_abs_path"},
      {".hidden", "hidden"},
      {"..", "Job"},
      {"", "Job"},
      {"   ", "Job"},
      {"a\\b:c*d?e", "a_b_c_d_e"},
      {"Gr\x81\xe1" "e", "Gr__e"},  // code page 850 letters are not ASCII
      {std::string("nul\0byte", 8), "nul_byte"},
      {"trailing blanks   ", "trailing blanks"},
      {std::string(200, 'a'), std::string(80, 'a')},
  };
  for (const Case& c : cases) EXPECT_EQ(JobFileBaseName(c.job), c.file) << c.job;
}

TEST_F(JobFiles, NeverReplacesFilesNorFollowsLinks) {
  std::string dir = root().string();
  std::string error;
  EXPECT_EQ(WriteJobFile(dir, "Report", "one", &error), dir + "/Report.pdf");
  // A name already in use gets a number, starting at 2, and the first file keeps its contents.
  EXPECT_EQ(WriteJobFile(dir, "Report", "two", &error), dir + "/Report-2.pdf");
  EXPECT_EQ(readFile(root() / "Report.pdf"), "one");
  EXPECT_EQ(readFile(root() / "Report-2.pdf"), "two");
  // A link planted under the job's name is left alone.
  writeFile(root() / "victim", "precious");
  // The link itself counts as a taken name, so the job goes to Trap-2.pdf and nothing is written
  // through the link.
  std::filesystem::create_symlink(root() / "victim", root() / "Trap.pdf");
  EXPECT_EQ(WriteJobFile(dir, "Trap", "pdf", &error), dir + "/Trap-2.pdf");
  EXPECT_EQ(readFile(root() / "victim"), "precious");
  // A directory that is not there.
  error.clear();
  // Failure is an empty path, with the reason in error.
  EXPECT_EQ(WriteJobFile(dir + "/missing", "X", "pdf", &error), "");
  EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST_F(JobFiles, DirectFiles) {
  std::string error;
  std::string path = (root() / "direct.pdf").string();
  // Unlike a job file, a direct file replaces what is there. The old text is longer than the new
  // one, so a write that didn't truncate would leave a visible tail.
  writeFile(path, "old and longer");
  ASSERT_TRUE(WriteDirectFile(path, "new", &error));
  EXPECT_EQ(readFile(path), "new");
  EXPECT_FALSE(WriteDirectFile((root() / "no/such/dir.pdf").string(), "x", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
