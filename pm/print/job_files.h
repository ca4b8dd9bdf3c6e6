// The PDF files of print jobs: the built-in "PDF" queue's files and OD_DIRECT output files.
#pragma once

#include <string>

namespace pm::detail {

// A file name made from a job name (code page 850): letters, digits and " -_.,()+" are kept,
// every other byte becomes '_', leading dots and blanks are dropped and the name is cut to 80
// bytes; an empty result is "Job". The name never contains '/' and never begins with '.', so
// it always names a new entry of its directory. Without the extension.
std::string JobFileBaseName(const std::string& jobName);

// Writes `pdf` as a new file in directory `dir`: "<base>.pdf", or "<base>-2.pdf", ... when
// that exists; an existing file is never replaced and a symbolic link never followed.
// Returns the path written, or empty with a reason in *error.
std::string WriteJobFile(const std::string& dir, const std::string& jobName, const std::string& pdf,
                         std::string* error);

// Writes `pdf` to the file `path` (created or replaced) for a direct printer context.
bool WriteDirectFile(const std::string& path, const std::string& pdf, std::string* error);

}  // namespace pm::detail
