// Printing a viewer's document: the print job around the page layout.
#pragma once

#include <cstdint>
#include <string>

class LCViewer;

// The product name that starts every job name.
inline constexpr char kPrintJobPrefix[] = "Ventara 2.0 (32)";
// Job names are cut to this many characters.
inline constexpr size_t kPrintJobNameLength = 127;

// The job name for a page title: the product name, " - " and the title ("(Titel)" when empty),
// at most 127 characters.
std::string printJobName(const std::string& title);

// Prints the document of `viewer` through the toolkit: the printer dialog, then, when the user
// prints, every page with header and footer (title and URL as given; empty texts print as
// "(Titel)" and "(Url)"). The viewer's view area, its printing flag and the mouse form are
// restored afterwards and the document is laid out on the screen again, printed or not.
// Returns 0.
int32_t printView(LCViewer& viewer, const std::string& title, const std::string& url);
