// The text form of a profile file: applications in brackets, one "key=value" line per entry.
//
//   [PM_SPOOLER]
//   PRINTER=PDF;
//   [MyApp]
//   Window:hex=0a00ff
//
// A plain value is a text: its bytes are the text followed by a zero. A key written with the
// suffix ":hex" holds bytes in hexadecimal (values that are not one zero-terminated text).
// In names, bytes below 0x20, 0x7F and the characters \ [ ] = : are written as \xHH; in texts,
// control bytes and \ are. Leading and trailing blanks around names and values are not part of
// them (blanks that belong to a name or text are written as \x20). Lines that begin with ';' or
// '#' are comments; lines that fit none of these forms are skipped.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pm::detail {

class IniFile {
 public:
  using Bytes = std::string;  // a value: any bytes

  // Parses the text of a file; never fails (malformed lines are skipped).
  static IniFile parse(const std::string& text);
  // The text of the file, applications and keys in the order they were first written.
  std::string serialize() const;

  // The value of (app, key), or null.
  const Bytes* find(const std::string& app, const std::string& key) const;
  // Sets a value; the application is created when needed.
  void set(const std::string& app, const std::string& key, Bytes value);
  // Removes a key (and the application when it becomes empty); false if there was none.
  bool erase(const std::string& app, const std::string& key);
  // Removes an application with all its keys; false if there was none.
  bool eraseApp(const std::string& app);

  // Names in file order.
  std::vector<std::string> apps() const;
  std::vector<std::string> keys(const std::string& app) const;

 private:
  struct App {
    std::string name;
    std::vector<std::pair<std::string, Bytes>> entries;
  };
  App* findApp(const std::string& app);
  const App* findApp(const std::string& app) const;

  std::vector<App> apps_;
};

}  // namespace pm::detail
