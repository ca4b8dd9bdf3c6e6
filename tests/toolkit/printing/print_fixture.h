// Shared set-up of the printing tests: the private print environment (print_env.h), a headless
// 640 x 480 session and an instance with an 8 x 16 character cell, the printer dialog built
// and messages captured.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lpx/instance.h"
#include "lpx/messages.h"
#include "lpx/printing.h"
#include "pm/testing.h"
#include "printing/pdf_pages.h"
#include "printing/print_env.h"

namespace printtest {

using pdftest::PageCount;
using pdftest::PageText;

// The alert a printer message shows.
std::string Alert(const char* text);

class PrintTest : public ::testing::Test, protected pdftest::PrintEnvironment {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes `name` the default printer with the entry `entry` in the user profile.
  static void UsePrinter(const char* name, const char* entry);
  // Queues an input script; fails the test when it does not parse.
  static void Script(const std::string& steps);
  // "click X Y" at the centre of an object of the printer dialog.
  static std::string ClickAt(int16_t object);
  // The page rendered in grey at `dpi`.
  pdftest::Grey Render(const std::filesystem::path& pdf, int page, int dpi) const {
    return pdftest::Render(pdf, page, dpi, root() / "render");
  }

  pm::testing::Session session_{640, 480};
  LpxInstance record_{};
  int16_t instance_ = -1;
  lpx::MessageCapture messages_;
};

}  // namespace printtest
