#include "print_pdf.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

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

std::string numberedPath(const std::string& path, size_t number) {
    if (number == 1) return path;
    fs::path p(path);
    return (p.parent_path() / (p.stem().string() + "-" + std::to_string(number) + p.extension().string())).string();
}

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
    // A frame set prints each of its frames as a job of its own: the first goes to `path`, the
    // others beside it, numbered.
    const std::vector<pm::PrintJobRecord> jobs = pm::SplQueryJobsAfter(before);
    bool ok = !jobs.empty();
    if (!ok) *message = "the page of '" + label + "' could not be printed";
    for (size_t i = 0; ok && i < jobs.size(); ++i) {
        const std::string target = numberedPath(path, i + 1);
        if (jobs[i].file.empty() || std::rename(jobs[i].file.c_str(), target.c_str()) != 0) {
            *message = "cannot write '" + (i == 0 ? label : target) + "'";
            ok = false;
        }
    }
    if (ok && jobs.size() > 1) {
        std::fprintf(stderr, "vdrender: a frame set prints a file a frame: '%s' to '%s'\n", label.c_str(),
                     numberedPath(label, jobs.size()).c_str());
    }
    std::error_code ignored;
    fs::remove_all(jobDir, ignored);
    return ok;
}

}  // namespace vdrender
