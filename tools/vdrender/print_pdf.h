// Printing the page shown as the viewer prints (header, footer, page breaks) into a PDF file.
#pragma once

#include <string>

#include "page_window.h"

namespace vdrender {

// Prints the window's page through the viewer's printing and the toolkit's print job to the
// built-in "PDF" queue, without a dialog and whatever printer the user chose, and moves the
// file the queue wrote to `path`. Messages call the file `label`. False with *message on
// failure.
bool printToPdf(PageWindow& window, const std::string& path, const std::string& label,
                std::string* message);

}  // namespace vdrender
