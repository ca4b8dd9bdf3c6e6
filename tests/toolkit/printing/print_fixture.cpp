#include "printing/print_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "lpx/controls.h"
#include "lpx/dialog_tree.h"
#include "pm/profile.h"
#include "pm/spooler.h"

namespace printtest {

std::string Alert(const char* text) { return std::string("[3][Druckerfehler|") + text + "][OK]"; }

void PrintTest::SetUp() {
  char tmpl[] = "/tmp/lpx-print-test-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  root_ = tmpl;
  pdfDir_ = root_ / "out";
  std::filesystem::create_directories(root_ / "config");
  std::filesystem::create_directories(pdfDir_);
  ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  ::setenv("CUPS_SERVER", (root_ / "no-cups.sock").c_str(), 1);
  pm::SplRefreshQueues();
  WriteProfile("PM_SPOOLER_PDF", "DIRECTORY", pdfDir_.c_str());

  instance_ = Li_init_lpx(&record_);
  ASSERT_GE(instance_, 0);
  record_.charWidth = 8;
  record_.charHeight = 16;
  record_.screenWidth = 640;
  record_.screenHeight = 480;
  record_.hab = session_.hab();
  ASSERT_EQ(L_Init_STClass(), 1);
  ASSERT_EQ(Lo_init_drucker_dialog(instance_), 1);
  messages_.clear();
}

void PrintTest::TearDown() {
  Lpx_Free_Printer_Dialog();
  Lpx_Forget_Printer();
  if (instance_ >= 0) {
    Li_delete_All_window(instance_);
    L_Delete_Instance(instance_);
  }
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void PrintTest::WriteProfile(const char* app, const char* key, const char* text) {
  ASSERT_TRUE(pm::PrfWriteProfileString(pm::HINI_USERPROFILE, app, key, text));
}

void PrintTest::UsePrinter(const char* name, const char* entry) {
  WriteProfile("PM_SPOOLER", "PRINTER", (std::string(name) + ";").c_str());
  WriteProfile("PM_SPOOLER_PRINTER", name, entry);
}

void PrintTest::Script(const std::string& steps) {
  std::string error;
  ASSERT_TRUE(pm::testing::QueueScript(steps, &error)) << error;
}

std::string PrintTest::ClickAt(int16_t object) {
  LpxDialogTree* tree = Lpx_Printer_Dialog();
  int16_t x = 0, y = 0;
  L_Object_Offset(tree, object, &x, &y);
  const LpxObject* o = tree->objects[object];
  return "click " + std::to_string(x + o->width / 2) + " " + std::to_string(y + o->height / 2) + "\n";
}

std::vector<std::filesystem::path> PrintTest::PrintedFiles() const {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(pdfDir_)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string PrintTest::Run(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

int PrintTest::PageCount(const std::filesystem::path& pdf) {
  std::istringstream info(Run("pdfinfo '" + pdf.string() + "' 2>/dev/null"));
  std::string line;
  while (std::getline(info, line))
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  return -1;
}

std::string PrintTest::PageText(const std::filesystem::path& pdf, int page) {
  const std::string p = std::to_string(page);
  return Run("pdftotext -f " + p + " -l " + p + " '" + pdf.string() + "' - 2>/dev/null");
}

PrintTest::Grey PrintTest::Render(const std::filesystem::path& pdf, int page, int dpi) const {
  const std::string p = std::to_string(page);
  const std::filesystem::path base = root_ / "render";
  Run("pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " '" +
      pdf.string() + "' '" + base.string() + "' 2>/dev/null");
  Grey g;
  std::ifstream in(base.string() + ".pgm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> g.width >> g.height >> maxValue;
  in.get();
  if (magic != "P5" || g.width <= 0 || g.height <= 0) return Grey{};
  g.pixels.resize(static_cast<size_t>(g.width) * g.height);
  in.read(reinterpret_cast<char*>(g.pixels.data()), static_cast<std::streamsize>(g.pixels.size()));
  return g;
}

}  // namespace printtest
