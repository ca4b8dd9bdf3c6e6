// Profiles: named settings grouped by application and key, kept in INI files.
//
// There are two profiles. The user profile is $XDG_CONFIG_HOME/pm/user.ini and the system
// profile $XDG_CONFIG_HOME/pm/system.ini ($XDG_CONFIG_HOME defaults to ~/.config). A value is a
// byte string; text written with PrfWriteProfileString is stored with its terminating zero, as
// the classic profile does, so PrfQueryProfileData of a text gives the text and its zero.
// Texts are code page 850 bytes and are stored as they are.
//
// The printer entries of the applications "PM_SPOOLER" and "PM_SPOOLER_PRINTER" are part of
// the system profile: the spooler supplies them from the installed queues (pm/spooler.h), so
// they are always current. An entry written into a profile file takes precedence over the
// spooler's own; the user's choice of default printer is the user profile's "PM_SPOOLER"
// "PRINTER".
#pragma once

#include "pm/types.h"

namespace pm {

using HINI = LHANDLE;

// Both profiles: queries look in the user profile first, then in the system profile; writes
// go to the user profile.
constexpr HINI HINI_PROFILE = 0;
constexpr HINI HINI_USERPROFILE = 0xFFFFFFFFu;
constexpr HINI HINI_SYSTEMPROFILE = 0xFFFFFFFEu;

// Opens a profile file of one's own (created when first written). Returns a handle for the
// calls below, or NULLHANDLE for an empty name.
HINI PrfOpenProfile(HAB hab, const char* pszFileName);
// Closes a profile opened with PrfOpenProfile. FALSE for the predefined handles and unknown ones.
BOOL PrfCloseProfile(HINI hini);

// Copies the text of (app, key) into pszBuffer (at most cchBufferMax bytes, always
// zero-terminated when cchBufferMax > 0), or pszDefault when there is no such entry. Returns the
// number of bytes stored, the terminating zero included (0 when nothing was stored).
// With pszKey null, stores the key names of the application; with pszApp null, the application
// names: each name zero-terminated, the list ended by one more zero.
ULONG PrfQueryProfileString(HINI hini, const char* pszApp, const char* pszKey,
                            const char* pszDefault, char* pszBuffer, ULONG cchBufferMax);
// The value of (app, key) read as a decimal integer (leading blanks and a sign allowed; reading
// stops at the first non-digit), or sDefault when there is no entry or it has no digits.
LONG PrfQueryProfileInt(HINI hini, const char* pszApp, const char* pszKey, LONG sDefault);
// Stores the size in bytes of the value of (app, key) in *pulReqLen (with pszKey null: of the
// key list; with pszApp null: of the application list). FALSE when there is none.
BOOL PrfQueryProfileSize(HINI hini, const char* pszApp, const char* pszKey, ULONG* pulReqLen);
// Copies the value of (app, key) into pBuffer; *pulBufLen gives the room and receives the bytes
// copied. FALSE when there is no entry (a value larger than the room is cut and gives FALSE).
BOOL PrfQueryProfileData(HINI hini, const char* pszApp, const char* pszKey, void* pBuffer,
                         ULONG* pulBufLen);

// Writes the text pszData (with its zero) as the value of (app, key). pszData null deletes the
// key; pszKey null deletes the whole application. The file is rewritten at once. FALSE when
// pszApp is null or empty, or the file cannot be written.
BOOL PrfWriteProfileString(HINI hini, const char* pszApp, const char* pszKey, const char* pszData);
// For this process only: (app, key) reads as pszText from HINI_PROFILE and HINI_USERPROFILE,
// before either file, until it is set again; null removes it. Nothing is written, and the key
// lists do not show it. For a tool that must print to the "PDF" queue whatever the user chose
// ("PM_SPOOLER" "PRINTER"), without changing the user's profile. FALSE for an empty name.
BOOL PrfSetProcessProfileString(const char* pszApp, const char* pszKey, const char* pszText);
// Writes ulDataLen bytes as the value of (app, key); pData null deletes the key, pszKey null
// the application.
BOOL PrfWriteProfileData(HINI hini, const char* pszApp, const char* pszKey, const void* pData,
                         ULONG ulDataLen);

}  // namespace pm
