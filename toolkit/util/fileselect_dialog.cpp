// Choosing a file in the window system's file dialog, with the question before a save over
// an existing file.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "lpx/files_system.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "pm/dialogs.h"
#include "pm/filedlg.h"

namespace {

constexpr const char* kReplaceQuestion =
    "[2][ | Eine Datei gleichen Namens | existiert bereits!][Ersetzen|Abbruch]";
constexpr int16_t kReplaceButton = 1;
constexpr int16_t kCancelButton = 2;

bool Exists(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0;
}

}  // namespace

extern "C" {

int16_t Li_Fileselect(int16_t instance, char* name, const char* ext, const char* title,
                      int16_t save) {
  if (!name) return 0;
  const LpxInstance* inst = Li_get_global_variables(instance);
  pm::FILEDLG fd;
  fd.fl = pm::FDS_CENTER | pm::FDS_PRELOAD_VOLINFO | pm::FDS_ENABLEFILELB |
          (save ? pm::FDS_SAVEAS_DIALOG : pm::FDS_OPEN_DIALOG);
  fd.pszTitle = title;
  fd.pszFilter = ext;
  std::snprintf(fd.szFullFile, sizeof fd.szFullFile, "%s", name);
  const pm::HWND owner = inst && inst->mainFrame ? inst->mainFrame : pm::HWND_DESKTOP;
  if (!pm::WinFileDlg(pm::HWND_DESKTOP, owner, &fd)) return 0;
  if (fd.lReturn != static_cast<pm::LONG>(pm::DID_OK) || fd.lSRC != pm::FDS_SUCCESSFUL) return 0;
  // Only an explicit "Ersetzen" lets the caller write over the file: an alert that could not
  // be shown is no consent.
  if (save && Exists(fd.szFullFile) &&
      Li_Message(instance, kCancelButton, kReplaceQuestion) != kReplaceButton)
    return 0;
  static_assert(sizeof fd.szFullFile <= LPX_FILESELECT_NAME_SIZE);
  const std::size_t n = strnlen(fd.szFullFile, sizeof fd.szFullFile - 1);
  std::memcpy(name, fd.szFullFile, n);
  name[n] = '\0';
  return 1;
}

int16_t L_Fileselect(char* name, const char* ext, const char* title, int16_t save) {
  return Li_Fileselect(Li_get_current_instance(), name, ext, title, save);
}

}  // extern "C"
