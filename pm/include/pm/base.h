// Base services: memory objects, the current directory, starting programs and ending the
// process. Paths use '/'; '\' is accepted as a separator where a path is given.
#pragma once

#include "pm/resources.h"
#include "pm/types.h"
#include "pm/win.h"

namespace pm {

constexpr APIRET ERROR_FILE_NOT_FOUND = 2;
constexpr APIRET ERROR_PATH_NOT_FOUND = 3;
constexpr APIRET ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr APIRET ERROR_BUFFER_OVERFLOW = 111;
constexpr APIRET ERROR_INVALID_ADDRESS = 487;

// Memory attribute flags. Memory is always committed, readable, writable and zero-filled.
constexpr ULONG PAG_READ = 0x0001;
constexpr ULONG PAG_WRITE = 0x0002;
constexpr ULONG PAG_EXECUTE = 0x0004;
constexpr ULONG PAG_COMMIT = 0x0010;
constexpr ULONG OBJ_TILE = 0x0040;
constexpr ULONG OBJ_GIVEABLE = 0x0200;

// Allocates cb zero-filled bytes, aligned for any type, into *ppb. ERROR_INVALID_PARAMETER for
// cb 0 or a null ppb, ERROR_NOT_ENOUGH_MEMORY when it cannot be had.
APIRET DosAllocMem(void** ppb, ULONG cb, ULONG flag);
// Frees a block from DosAllocMem / DosAllocSharedMem; ERROR_INVALID_ADDRESS for anything else.
APIRET DosFreeMem(void* pb);
// Memory that can be given to another party (the clipboard). There is one process, so this is
// DosAllocMem; pszName may be null and is otherwise ignored.
APIRET DosAllocSharedMem(void** ppb, PCSZ pszName, ULONG cb, ULONG flag);

// Copies the absolute path of the current directory ("/home/user/docs") and a NUL into pBuf,
// *pcbBuf holding its size. ERROR_BUFFER_OVERFLOW (with the size needed in *pcbBuf) when it
// does not fit. disknum is ignored: there are no drives.
APIRET DosQueryCurrentDir(ULONG disknum, char* pBuf, ULONG* pcbBuf);
// Changes the current directory; ERROR_PATH_NOT_FOUND when it is not one.
APIRET DosSetCurrentDir(PCSZ pszDir);

constexpr ULONG EXIT_THREAD = 0;
constexpr ULONG EXIT_PROCESS = 1;
// Ends the process with the given status (there is one thread, so both actions end it).
[[noreturn]] void DosExit(ULONG action, ULONG result);

// Programs.
constexpr ULONG PROG_DEFAULT = 0;
constexpr ULONG SHE_VISIBLE = 0x00;
constexpr ULONG SHE_INVISIBLE = 0x01;
constexpr ULONG SAF_INSTALLEDCMDLINE = 0x0001;
constexpr ULONG SAF_STARTCHILDAPP = 0x0002;
constexpr ULONG SAF_MAXIMIZED = 0x0004;
constexpr ULONG SAF_MINIMIZED = 0x0008;
constexpr ULONG SAF_BACKGROUND = 0x0010;

struct PROGTYPE {
  ULONG progc = PROG_DEFAULT;
  ULONG fbVisible = SHE_VISIBLE;
};
struct PROGDETAILS {
  ULONG Length = sizeof(PROGDETAILS);
  PROGTYPE progt;
  PCSZ pszTitle = nullptr;
  PCSZ pszExecutable = nullptr;  // a path, or a name looked up in PATH
  PCSZ pszParameters = nullptr;
  PCSZ pszStartupDir = nullptr;  // null: the current directory
  PCSZ pszIcon = nullptr;
  PCSZ pszEnvironment = nullptr;  // ignored: the program inherits the environment
  SWP swpInitial;                 // ignored: the program places its own windows
};

// Starts pDetails->pszExecutable as a separate process, with the parameters pszParams (or, when
// null, pDetails->pszParameters) split into arguments at blanks, "double quotes" grouping. No
// shell is involved, so the parameters are never interpreted as commands. Returns a handle
// (non-zero) when the program was started, 0 when it could not be.
HAPP WinStartApp(HWND hwndNotify, const PROGDETAILS* pDetails, PCSZ pszParams, void* reserved,
                 ULONG fsOptions);

}  // namespace pm
