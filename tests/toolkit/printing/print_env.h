// A private world for print jobs: a fresh profile directory (so the default printer is the
// built-in PDF-file queue unless a test writes another), an unreachable CUPS server (so this
// machine's printers play no part) and a directory the PDF queue writes its files to. Header
// only, so the viewer's print tests use it too.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "pm/profile.h"
#include "pm/spooler.h"

namespace pdftest {

class PrintEnvironment {
 public:
  // Makes the directories and points the profile and CUPS at them.
  void Enter() {
    char tmpl[] = "/tmp/lpx-print-test-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    std::filesystem::create_directories(root_ / "config");
    std::filesystem::create_directories(pdfDir());
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    ::setenv("CUPS_SERVER", (root_ / "no-cups.sock").c_str(), 1);
    pm::SplRefreshQueues();
    WriteProfile("PM_SPOOLER_PDF", "DIRECTORY", pdfDir().c_str());
  }
  void Leave() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }

  std::filesystem::path root() const { return root_; }
  std::filesystem::path pdfDir() const { return root_ / "out"; }

  // Writes a text into the user profile.
  static void WriteProfile(const char* app, const char* key, const char* text) {
    ASSERT_TRUE(pm::PrfWriteProfileString(pm::HINI_USERPROFILE, app, key, text));
  }
  // The files printed into the PDF directory, by name.
  std::vector<std::filesystem::path> PrintedFiles() const {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(pdfDir())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace pdftest
