// Small pages rendered by vdrender compared with reviewed snapshots in tests/data/snapshots.
// After a deliberate change of the look, LPX_UPDATE_SNAPSHOTS=1 rewrites the snapshots from
// what is rendered now; look at each one before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "image_compare.h"
#include "vdrender_run.h"

namespace {

// One case: the page to render, the extra command-line options and the name its picture is stored
// under. The name also goes into the temporary file names and the test's own name, so it must be
// unique in the table.
struct Snapshot {
    const char* name;  // the snapshot is tests/data/snapshots/<name>.png
    const char* page;  // in tests/data/snapshots
    std::vector<std::string> options;
};

// Two cases may share a page, as images and images_off do: the differing names give each its own
// reference picture.
const Snapshot kSnapshots[] = {
    {"text", "text.htm", {"--width", "320", "--height", "240", "--full"}},
    {"rules", "rules.htm", {"--width", "320", "--height", "200"}},
    {"images", "images.htm", {"--width", "320", "--height", "200"}},
    {"images_off", "images.htm", {"--width", "320", "--height", "200", "--no-images"}},
    {"long_full", "long.htm", {"--width", "240", "--height", "120", "--full"}},
    {"tables", "tables.htm", {"--width", "320", "--height", "240", "--full"}},
    {"forms", "forms.htm", {"--width", "360", "--height", "300"}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Snapshot; failure messages then show the case's name.
void PrintTo(const Snapshot& s, std::ostream* os) { *os << s.name; }

bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    // Inserting a buffer that yields no characters sets failbit on the output stream, so an empty
    // source makes the copy return false too.
    out << in.rdbuf();
    return bool(in) && bool(out);
}

class PageSnapshot : public ::testing::TestWithParam<Snapshot> {};

TEST_P(PageSnapshot, MatchesTheReviewedPicture) {
    const Snapshot& s = GetParam();
    std::string dir = std::string(LPX_TEST_DATA) + "/snapshots/";
    std::string rendered = snapshots::tempFile(std::string(s.name) + ".png");
    std::vector<std::string> args = s.options;
    args.insert(args.end(), {"-o", rendered, dir + s.page});
    std::string output;
    ASSERT_EQ(snapshots::runVdrender(args, &output), 0) << output;

    std::string reference = dir + s.name + ".png";
    // Unset, empty or starting with 0 means compare; "1" takes the rewriting branch, which returns
    // before any comparison.
    if (const char* update = std::getenv("LPX_UPDATE_SNAPSHOTS"); update && *update && *update != '0') {
        ASSERT_TRUE(copyFile(rendered, reference)) << reference;
        std::printf("snapshot %s rewritten: review it before committing\n", reference.c_str());
        return;
    }
    snapshots::Image want, got;
    ASSERT_TRUE(snapshots::loadPng(reference, &want))
        << "no reviewed snapshot " << reference << " (LPX_UPDATE_SNAPSHOTS=1 writes it)";
    ASSERT_TRUE(snapshots::loadPng(rendered, &got));
    snapshots::ImageDiff diff = snapshots::compareImages(want, got);
    // The default bound applies: a 320 x 200 picture has 64000 pixels, so up to 640 may differ
    // softly, but not one hard.
    if (!snapshots::snapshotMatches(diff, want)) {
        std::string diffPath = snapshots::tempFile(std::string(s.name) + "_diff.png");
        snapshots::savePng(diffPath, snapshots::diffImage(want, got));
        ADD_FAILURE() << s.name << ": " << (diff.sameSize ? "" : "size differs, ") << diff.hardPixels
                      << " pixels differ outside text edges (first at " << diff.firstHardX << ","
                      << diff.firstHardY << "), " << diff.softPixels << " on text edges; rendered "
                      << rendered << ", differences " << diffPath;
        // Returning here skips the removal below, so the rendered picture named in the message
        // stays on disk to be looked at.
        return;
    }
    std::remove(rendered.c_str());
}

// The generator's result becomes part of the test name, where GoogleTest accepts only letters,
// digits and underscores: hence "long_full" and not "long-full".
INSTANTIATE_TEST_SUITE_P(Pages, PageSnapshot, ::testing::ValuesIn(kSnapshots),
                         [](const ::testing::TestParamInfo<Snapshot>& info) { return std::string(info.param.name); });

}  // namespace
