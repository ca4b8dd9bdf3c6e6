// Reading printed PDF files back with poppler-utils: page count, page text, words with their
// boxes, and pages rendered in grey. Header only, so the viewer's print tests use it too.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pdftest {

// Runs a command of the test's own making and returns what it printed.
inline std::string Run(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

inline std::string Quoted(const std::filesystem::path& p) {
  std::string quoted(1, '\'');
  quoted += p.string();
  quoted += '\'';
  return quoted;
}

// Pages of a PDF file (pdfinfo), -1 when it cannot be read.
inline int PageCount(const std::filesystem::path& pdf) {
  std::istringstream info(Run("pdfinfo " + Quoted(pdf) + " 2>/dev/null"));
  std::string line;
  while (std::getline(info, line))
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  return -1;
}

// The text of one page (pdftotext).
inline std::string PageText(const std::filesystem::path& pdf, int page) {
  const std::string p = std::to_string(page);
  return Run("pdftotext -f " + p + " -l " + p + " " + Quoted(pdf) + " - 2>/dev/null");
}

// One word of a page with its box in points from the page's top left.
struct Word {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The words of one page (pdftotext -bbox).
inline std::vector<Word> PageWords(const std::filesystem::path& pdf, int page) {
  const std::string p = std::to_string(page);
  std::istringstream html(Run("pdftotext -bbox -f " + p + " -l " + p + " " + Quoted(pdf) + " - 2>/dev/null"));
  std::vector<Word> words;
  std::string line;
  while (std::getline(html, line)) {
    Word w;
    char text[512] = {};
    if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%511[^<]", &w.xMin,
                    &w.yMin, &w.xMax, &w.yMax, text) == 5) {
      w.text = text;
      words.push_back(w);
    }
  }
  return words;
}

// A page rendered in grey (pdftoppm): width, height and one byte a pixel.
struct Grey {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Renders the page at `dpi` through a file beside `scratch` (a path prefix in a directory of
// the test's own).
inline Grey Render(const std::filesystem::path& pdf, int page, int dpi, const std::filesystem::path& scratch) {
  const std::string p = std::to_string(page);
  Run("pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " " + Quoted(pdf) + " " +
      Quoted(scratch) + " 2>/dev/null");
  Grey g;
  std::ifstream in(scratch.string() + ".pgm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> g.width >> g.height >> maxValue;
  in.get();
  if (magic != "P5" || g.width <= 0 || g.height <= 0) return Grey{};
  g.pixels.resize(static_cast<size_t>(g.width) * g.height);
  in.read(reinterpret_cast<char*>(g.pixels.data()), static_cast<std::streamsize>(g.pixels.size()));
  return g;
}

}  // namespace pdftest
