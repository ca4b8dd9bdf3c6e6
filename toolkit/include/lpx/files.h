// File access and data sources.
//
// The toolkit reads resource files and images through one layer that hides where the bytes
// come from: a stream (source kind 0), a module resource (1) or a block of memory (2); it
// writes either to a stream or as resource-script text. Around it: thin wrappers of the C
// library's streams, file name splitting and building ('/' separates, '\' is accepted when
// splitting, the root is "/"), and a file existence test.
#pragma once

#include <cstdint>
#include <cstdio>

#include "pm/types.h"

// Source and sink kinds.
constexpr int16_t LPX_SOURCE_STREAM = 0;    // a C stream (FILE*)
constexpr int16_t LPX_SOURCE_RESOURCE = 1;  // reading: LpxRcReader*; writing: resource script
constexpr int16_t LPX_SOURCE_MEMORY = 2;    // reading: LpxMemReader*; writing: a C stream
// The result of Li_read and Li_write for any other kind.
constexpr int32_t LPX_SOURCE_UNKNOWN = 4;

// Largest transfer passed to the C library in one call; larger ones go in chunks of
// LPX_CHUNK_SIZE - 1 bytes through a buffer of LPX_CHUNK_SIZE bytes.
constexpr int32_t LPX_CHUNK_SIZE = 32753;

// Size limits of the parts L_Split_Fname delivers (characters, without the NUL).
constexpr int LPX_DIR_PART_MAX = 147;
constexpr int LPX_FILE_PART_MAX = 15;
constexpr int LPX_EXT_PART_MAX = 3;

// Reads a block of memory.
struct LpxMemReader {
  const uint8_t* current;  // next byte
  int32_t length;          // bytes of the block
  int32_t read;            // bytes already read
};

// Reads a module resource (L_Rc_Read_Open).
struct LpxRcReader {
  const uint8_t* resource;  // the loaded resource
  const uint8_t* current;   // next byte
  uint32_t size;            // bytes of the resource; reads stop there
};

extern "C" {

// Stream wrappers: the C library functions of the same meaning. -------------------------

// Opens a stream. A mode that reads text ("r", "rt") delivers CR LF as LF, as on the platform
// the resource files and pages were written on; its seek positions count the file's bytes.
std::FILE* L_fopen(const char* name, const char* mode);
int16_t L_fclose(std::FILE* stream);
int16_t L_fseek(std::FILE* stream, int32_t offset, int16_t origin);
int32_t L_ftell(std::FILE* stream);
int16_t L_fputs(const char* text, std::FILE* stream);
int16_t L_fputc(int16_t character, std::FILE* stream);
char* L_fgets(char* buffer, int16_t size, std::FILE* stream);
int16_t L_fgetc(std::FILE* stream);
int16_t L_fflush(std::FILE* stream);
// The stream's file handle.
int16_t L_fileno(std::FILE* stream);
// 0x10 when the stream's error flag is set, else 0.
int16_t L_ferror(std::FILE* stream);
// 0x20 when the stream's end-of-file flag is set, else 0.
int16_t L_feof(std::FILE* stream);
// The stream's length, found by seeking to the end and back; 0 when seeking fails.
int32_t L_filelength(std::FILE* stream);

// Transfers ------------------------------------------------------------------------------

// fread for size x count bytes: below LPX_CHUNK_SIZE one call and its result (whole items);
// larger requests in chunks, stopping at end of file or after a short chunk, with the number
// of bytes read as result. 0 for a zero or negative size or count or a null stream.
int32_t Li_fread(int16_t instance, void* buffer, int32_t size, int32_t count, std::FILE* stream);
// fwrite likewise: items for small requests, bytes for chunked ones.
int32_t Li_fwrite(int16_t instance, const void* data, int32_t size, int32_t count,
                  std::FILE* stream);
// Copies up to size x count bytes from the memory reader; returns the bytes copied (0 at its
// end).
int32_t Li_bufread(int16_t instance, void* buffer, int32_t size, int32_t count,
                   LpxMemReader* reader);
// 1 when all bytes of a (non-null) reader were read, else 0.
int16_t Li_bufeof(LpxMemReader* reader);

// Reads from a source of the given kind (Li_fread, L_Rc_Read, Li_bufread); 4 for an unknown
// kind.
int32_t Li_read(int16_t instance, int16_t kind, void* buffer, int32_t size, int32_t count,
                void* source);
// Writes to a sink: kinds 0 and 2 a stream (Li_fwrite), 1 resource-script text (L_Rc_Write;
// a null sink only counts); 4 for an unknown kind.
int32_t Li_write(int16_t instance, int16_t kind, const void* data, int32_t size, int32_t count,
                 void* sink);
// The read-error path of the resource loader: the alert "[3][  | Lesefehler! | ][Abbruch]",
// closes the source (kind 0 a stream, kind 1 a resource reader; a memory reader is the
// caller's), resets the mouse form to the arrow; returns 0.
int16_t Li_read_error(int16_t instance, int16_t kind, void* source);

// Module resources -----------------------------------------------------------------------

// Opens resource (1042, id) of the module for reading; null when it cannot be loaded or
// memory is short. The first argument is not used.
LpxRcReader* L_Rc_Read_Open(int16_t unused, int16_t resourceId, pm::HMODULE module);
// Copies size x count bytes from the current address on (at most up to the end of the
// resource) and advances; returns the bytes copied.
int32_t L_Rc_Read(void* buffer, int32_t size, int32_t count, LpxRcReader* reader);
// Frees the resource and the reader.
void L_Rc_Read_Close(int16_t unused, LpxRcReader* reader);

// Resource-script output: "<id> RC_DATA\n{\n", then string lines of "\xNN" escapes (the first
// line of each L_Rc_Write call holds one byte, the following ones 100), then "\n}\n".

// Creates the file (text mode) and writes the opening; the stream, or null.
std::FILE* L_Rc_Write_Open(const char* fileName, int16_t resourceId);
// Writes the bytes as string lines; a null stream only counts. Returns size x count.
int32_t L_Rc_Write(const void* data, int32_t size, int32_t count, std::FILE* stream);
// Writes the closing brace and closes the stream; the result of the close.
int16_t L_Rc_Write_Close(std::FILE* stream);

// File names -------------------------------------------------------------------------------

// buffer := the current directory, a '/' unless it already ends with one (the root), and the
// name. buffer must hold 121 bytes plus the name; a current directory longer than 120
// characters is left out (the name then stands relative to it), and so is any directory in
// front of an absolute name. Returns buffer.
char* L_Create_Akt_Path(char* buffer, const char* name);
// Splits a name at its last '/' or '\': the directory before it (for a name directly under
// the root: "/"), the file part after it without its extension, the extension after the last
// '.' of the file part. Each part is cut to its limit (LPX_*_PART_MAX); null outputs are
// skipped.
void L_Split_Fname(const char* name, char* dir, char* file, char* ext);
// name := directory, a '/' when the directory is not empty and does not end in a separator,
// file, ".", extension. Returns name.
char* L_Build_Fname(char* name, const char* dir, const char* file, const char* ext);
// 1 when the file can be opened for reading, else 0.
int16_t L_File_Exist(const char* name);

}  // extern "C"
