// A small directory tree in a fresh temporary directory, removed again at the end:
//   a.htm  B.HTML  c.txt  Index.Htm  .hidden.htm  sub/inner.htm  Zeta/
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class FileTree {
 public:
  FileTree() {
    std::string templ = (std::filesystem::temp_directory_path() / "pmfiledlg-XXXXXX").string();
    root_ = mkdtemp(templ.data()) ? templ : std::string();
    for (const char* f : {"a.htm", "B.HTML", "c.txt", "Index.Htm", ".hidden.htm", "sub/inner.htm"}) {
      std::filesystem::create_directories(std::filesystem::path(root_ + "/" + f).parent_path());
      std::ofstream(root_ + "/" + f) << "x";
    }
    std::filesystem::create_directories(root_ + "/Zeta");
  }
  ~FileTree() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  FileTree(const FileTree&) = delete;
  FileTree& operator=(const FileTree&) = delete;
  // The tree's directory, absolute and without symbolic links (as the dialog reports it).
  std::string root() const { return std::filesystem::canonical(root_).string(); }

 private:
  std::string root_;
};
