// The viewer reaches the window system only through the toolkit: its shared library must not
// depend on libpm nor import any symbol that libpm defines.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// The path ends in a slash because callers append the bare file name.
std::string libDir() { return std::string(LPX_BIN_DIR) + "/../lib/"; }

// Returns what the command printed, or an empty string if it could not be started. The exit status
// is not looked at, so callers must test the text itself.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::set<std::string> symbols(const std::string& options, const std::string& library) {
    std::set<std::string> names;
    std::string listing = run("nm -D " + options + " " + library + " 2>/dev/null");
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos) end = listing.size();
        std::string line = listing.substr(start, end - start);
        size_t space = line.rfind(' ');
        // The name is what follows the last space, so "0010 T open" gives "open"; lines without a
        // space are skipped.
        if (space != std::string::npos) names.insert(line.substr(space + 1));
        start = end + 1;
    }
    return names;
}

}  // namespace

TEST(LibraryImports, ViewerImportsNothingFromPm) {
    std::string viewer = libDir() + "libVDOS2.so";
    std::string pm = libDir() + "libpm.so";
    std::string needed = run("readelf -d " + viewer + " 2>/dev/null");
    // Without this check a failed readelf would give empty text, and the search for libpm.so below
    // would pass for nothing. The check on pmDefines guards the symbol loop in the same way.
    ASSERT_NE(needed.find("NEEDED"), std::string::npos) << "cannot read " << viewer;
    EXPECT_EQ(needed.find("libpm.so"), std::string::npos);

    std::set<std::string> pmDefines = symbols("--defined-only", pm);
    ASSERT_FALSE(pmDefines.empty()) << "cannot read " << pm;
    for (const std::string& name : symbols("--undefined-only", viewer)) {
        EXPECT_EQ(pmDefines.count(name), 0u) << name;
    }
}
