#include "print_pdf.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "VDOS2.h"
#include "pm/profile.h"
#include "pm/spooler.h"

namespace vdrender {

namespace {

namespace fs = std::filesystem;

// A directory of our own beside the output file, so the finished file is moved, not copied;
// empty when it cannot be made.
std::string makeJobDirectory(const std::string& path) {
    fs::path dir = fs::path(path).parent_path();
    if (dir.empty()) dir = ".";
    std::string templ = (dir / ".vdrender-XXXXXX").string();
    return mkdtemp(templ.data()) ? templ : std::string();
}

}  // namespace

bool printToPdf(PageWindow& window, const std::string& path, const std::string& label,
                std::string* message) {
    const std::string jobDir = makeJobDirectory(path);
    if (jobDir.empty()) {
        *message = "cannot write '" + label + "'";
        return false;
    }
    // For this process only: the job goes to the PDF queue, into our directory. The printer
    // dialog does not come up, as nobody could answer it.
    pm::PrfSetProcessProfileString("PM_SPOOLER", "PRINTER", "PDF;");
    pm::PrfSetProcessProfileString("PM_SPOOLER_PDF", "DIRECTORY", jobDir.c_str());
    const pm::ULONG before = pm::SplQueryLastJob().serial;
    L_printHTMLWindow(window.viewer());
    const pm::PrintJobRecord job = pm::SplQueryLastJob();
    bool ok = job.serial != before && !job.file.empty();
    if (!ok) {
        *message = "the page of '" + label + "' could not be printed";
    } else if (std::rename(job.file.c_str(), path.c_str()) != 0) {
        *message = "cannot write '" + label + "'";
        ok = false;
    }
    std::error_code ignored;
    fs::remove_all(jobDir, ignored);
    return ok;
}

}  // namespace vdrender
