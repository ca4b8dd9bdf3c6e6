// Text-mode reading: streams opened for reading text deliver CR LF as LF, as the designer's
// platform did, so that files written there read the same here.
#pragma once

#include <cstdio>

// Opens the file for reading with CR LF turned into LF; null when it cannot be opened. The
// stream's length (L_filelength) and seek positions are those of the file's bytes.
std::FILE* Lpx_Open_Text_Reader(const char* name);

// Whether an fopen mode reads text: "r" or "rt", without "b" or "+".
bool Lpx_Is_Text_Read_Mode(const char* mode);
