// A private world for profile and printing tests: a fresh configuration directory (so the
// user and system profiles start empty) and a CUPS server address that cannot be reached (so
// the queue list is the built-in one, whatever this machine has installed).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pm/spooler.h"

namespace pmtest {

class PrintEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/pm-print-test-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    std::filesystem::create_directories(root_ / "config");
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    if (!keepCups()) ::setenv("CUPS_SERVER", (root_ / "no-cups.sock").c_str(), 1);
    pm::SplRefreshQueues();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Tests that talk to a real CUPS server (started by tests/e2e/cups_print.sh) keep its address.
  virtual bool keepCups() const { return false; }

  std::filesystem::path root() const { return root_; }
  std::filesystem::path userIni() const { return root_ / "config/pm/user.ini"; }
  std::filesystem::path systemIni() const { return root_ / "config/pm/system.ini"; }

  static std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Runs a shell command of the test's own making and returns its standard output.
  static std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
      char buf[4096];
      std::size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      ::pclose(p);
    }
    return out;
  }
  static void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace pmtest
