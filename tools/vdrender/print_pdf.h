// Printing the page shown as the viewer prints (header, footer, page breaks) into a PDF file.
#pragma once

#include <string>

#include "page_window.h"

namespace vdrender {

// The file of the number-th job (from 1): `path` itself for the first, else with "-number"
// before its extension.
std::string numberedPath(const std::string& path, size_t number);

// Prints the window's page through the viewer's printing and the toolkit's print job to the
// built-in "PDF" queue, without a dialog and whatever printer the user chose, and moves the
// file the queue wrote to `path`. A frame set prints each frame as a job of its own: the first
// frame's file is `path`, the next ones are numbered beside it (name-2.pdf, name-3.pdf, ...),
// and a line on standard error says so. Messages call the file `label`. False with *message on
// failure.
bool printToPdf(PageWindow& window, const std::string& path, const std::string& label,
                std::string* message);

}  // namespace vdrender
