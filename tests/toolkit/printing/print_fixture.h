// Shared set-up of the printing tests: a private profile directory (so the default printer is
// the built-in PDF-file queue unless a test writes another), an unreachable CUPS server, a
// directory for the printed PDF files, a headless 640 x 480 session and an instance with an
// 8 x 16 character cell, the printer dialog built and messages captured.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "lpx/instance.h"
#include "lpx/messages.h"
#include "lpx/printing.h"
#include "pm/testing.h"

namespace printtest {

// The alert a printer message shows.
std::string Alert(const char* text);

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a text into the user profile.
  static void WriteProfile(const char* app, const char* key, const char* text);
  // Makes `name` the default printer with the entry `entry` in the user profile.
  static void UsePrinter(const char* name, const char* entry);
  // Queues an input script; fails the test when it does not parse.
  static void Script(const std::string& steps);
  // "click X Y" at the centre of an object of the printer dialog.
  static std::string ClickAt(int16_t object);

  // The PDF files printed into the PDF directory, by name.
  std::vector<std::filesystem::path> PrintedFiles() const;
  // Runs a command of the test's own making and returns what it printed.
  static std::string Run(const std::string& command);
  // Pages of a PDF file (pdfinfo), -1 when it cannot be read.
  static int PageCount(const std::filesystem::path& pdf);
  // The text of one page (pdftotext), blanks and line breaks as pdftotext writes them.
  static std::string PageText(const std::filesystem::path& pdf, int page);
  // The page rendered in grey at `dpi` (pdftoppm): width, height and one byte a pixel.
  struct Grey {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  };
  Grey Render(const std::filesystem::path& pdf, int page, int dpi) const;

  std::filesystem::path root_;
  std::filesystem::path pdfDir_;
  pm::testing::Session session_{640, 480};
  LpxInstance record_{};
  int16_t instance_ = -1;
  lpx::MessageCapture messages_;
};

}  // namespace printtest
