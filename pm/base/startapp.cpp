// Starting programs: a real process through posix_spawn, with the parameters split into an
// argument vector here, so no shell ever sees them.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "pm/base.h"

extern char** environ;

namespace pm {

namespace detail {

// Splits a parameter string at blanks and tabs; "double quotes" group (and are removed), and
// "" inside quotes is one quote.
std::vector<std::string> SplitParameters(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  bool inQuotes = false, have = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      if (inQuotes && i + 1 < text.size() && text[i + 1] == '"') {
        cur += '"';
        ++i;
      } else {
        inQuotes = !inQuotes;
      }
      have = true;
    } else if (!inQuotes && (c == ' ' || c == '\t')) {
      if (have) out.push_back(cur);
      cur.clear();
      have = false;
    } else {
      cur += c;
      have = true;
    }
  }
  if (have) out.push_back(cur);
  return out;
}

}  // namespace detail

namespace {

// Collects the exit status of started programs that have ended, so none stays a zombie.
void ReapFinished(std::vector<pid_t>& started) {
  for (auto it = started.begin(); it != started.end();) {
    int status = 0;
    if (waitpid(*it, &status, WNOHANG) == *it)
      it = started.erase(it);
    else
      ++it;
  }
}

}  // namespace

HAPP WinStartApp(HWND, const PROGDETAILS* pDetails, PCSZ pszParams, void*, ULONG) {
  static std::vector<pid_t> started;
  ReapFinished(started);
  if (!pDetails || !pDetails->pszExecutable || !*pDetails->pszExecutable) return 0;
  std::string exe = pDetails->pszExecutable;
  PCSZ params = pszParams ? pszParams : pDetails->pszParameters;
  std::vector<std::string> args{exe};
  for (std::string& a : detail::SplitParameters(params ? params : "")) args.push_back(a);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string dir;
  if (pDetails->pszStartupDir && *pDetails->pszStartupDir) {
    dir = pDetails->pszStartupDir;
    for (char& c : dir)
      if (c == '\\') c = '/';
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  }
  pid_t pid = 0;
  // A name without a slash is looked up in PATH, as a user typing it would expect.
  int rc = exe.find('/') == std::string::npos
               ? posix_spawnp(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ)
               : posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return 0;
  started.push_back(pid);
  return static_cast<HAPP>(pid);
}

}  // namespace pm
