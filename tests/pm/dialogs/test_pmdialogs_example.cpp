// The pmdialogs example filled in headless by an input script, as a person would with keyboard
// and mouse: every control kind, the message box, the question at OK.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Runs the example with PM_INPUT = script; returns its standard output.
std::string RunExample(const std::string& script, int* status) {
  // One file per process: the test cases run in parallel.
  const std::string path =
      ::testing::TempDir() + "pmdialogs-" + std::to_string(getpid()) + ".script";
  std::ofstream(path) << script;
  const std::string cmd = "PM_DISPLAY=headless PM_SCREEN=1024x768 PM_INPUT=" + path + " " +
                          std::string(LPX_BIN_DIR) + "/pmdialogs 2>/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  *status = pclose(p);
  std::remove(path.c_str());
  return out;
}

}  // namespace

TEST(PmDialogsExample, FilledInByKeyboardAndMouse) {
  int status = -1;
  // Name typed; two lines in the notes; "groß" by its letter; the check box clicked with the
  // mouse (screen 1024 x 768, the form at 60, 60 bottom-up); the third history entry by arrows;
  // the second printer from the combo box; OK through Tab, and Ja in the question.
  const std::string out = RunExample(
      "text Erika\n"
      "key tab\n"
      "text Hallo\nkey enter\ntext Welt\n"
      "key alt+g\n"
      "click 82 604\n"
      "key alt+v\nkey down\nkey down\n"
      "key alt+d\nkey alt+down\nkey down\nkey enter\n"
      "key alt+n\nkey enter\n"
      "key tab\nkey tab\nkey enter\n"
      "key alt+j\n",
      &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out,
            "Name: Erika\nBemerkung: Hallo\nWelt\nSchrift: gross\nBilder: ja\n"
            "Verlauf: hilfe.htm\nDrucker: Laser im Flur\nErgebnis: OK\n");
}

TEST(PmDialogsExample, EscCancelsAndWithoutInputItEndsAtIdle) {
  int status = -1;
  EXPECT_EQ(RunExample("key esc\n", &status), "Ergebnis: Abbruch\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RunExample("", &status), "");
  EXPECT_EQ(status, 0);
}
