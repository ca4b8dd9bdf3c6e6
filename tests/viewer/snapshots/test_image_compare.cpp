// The snapshot comparison: exact where drawing is exact, forgiving on anti-aliased text edges
// only, and only up to a bound.
#include <gtest/gtest.h>
#include <unistd.h>

#include "image_compare.h"

namespace {

using snapshots::Image;

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x808080, kNavy = 0x000080;

// A white page with a 3-pixel rule at row ruleTop and a text-like stroke: a black stem at
// x = 20 with an anti-aliased grey column of `edge` beside it, rows 20 ... 29.
Image page(int ruleTop, uint32_t edge = kGrey) {
    Image img(48, 40, kWhite);
    for (int y = ruleTop; y < ruleTop + 3; ++y)
        for (int x = 4; x < 44; ++x) img.at(x, y) = kNavy;
    for (int y = 20; y < 30; ++y) {
        img.at(20, y) = kBlack;
        img.at(21, y) = edge;
    }
    return img;
}

TEST(ImageCompare, IdenticalPicturesMatch) {
    Image a = page(5);
    snapshots::ImageDiff d = snapshots::compareImages(a, a);
    EXPECT_TRUE(d.sameSize);
    EXPECT_EQ(d.hardPixels, 0);
    EXPECT_EQ(d.softPixels, 0);
    EXPECT_TRUE(snapshots::snapshotMatches(d, a));
}

TEST(ImageCompare, AntiAliasedEdgePixelsAreDetected) {
    Image a = page(5);
    EXPECT_TRUE(snapshots::isAntiAliased(a, a, 21, 25));   // grey between black stem and white
    EXPECT_FALSE(snapshots::isAntiAliased(a, a, 30, 15));  // white background
    EXPECT_FALSE(snapshots::isAntiAliased(a, a, 10, 6));   // inside the rule
    EXPECT_FALSE(snapshots::isAntiAliased(a, a, 10, 5));   // rule edge: no pixel between
}

TEST(ImageCompare, DifferentTextEdgesAreSoft) {
    Image a = page(5), b = page(5, 0xA0A0A0);
    snapshots::ImageDiff d = snapshots::compareImages(a, b);
    EXPECT_EQ(d.hardPixels, 0);
    EXPECT_EQ(d.softPixels, 10);
    EXPECT_TRUE(snapshots::snapshotMatches(d, a));
    // The same ten pixels are too many when the bound is below them.
    EXPECT_FALSE(snapshots::snapshotMatches(d, a, 9.0 / (48 * 40)));
}

TEST(ImageCompare, ExactDrawingMustMatchExactly) {
    struct Case {
        const char* what;
        Image candidate;
    } cases[] = {
        {"rule one row lower", page(6)},
        {"background colour", [] {
             Image b = page(5);
             for (int y = 33; y < 37; ++y)
                 for (int x = 2; x < 6; ++x) b.at(x, y) = 0xFFFFFE;
             return b;
         }()},
        {"stem gone", [] {
             Image b = page(5);
             for (int y = 20; y < 30; ++y) b.at(20, y) = b.at(21, y) = kWhite;
             return b;
         }()},
    };
    Image a = page(5);
    for (const Case& c : cases) {
        snapshots::ImageDiff d = snapshots::compareImages(a, c.candidate);
        EXPECT_GT(d.hardPixels, 0) << c.what;
        EXPECT_FALSE(snapshots::snapshotMatches(d, a)) << c.what;
    }
    snapshots::ImageDiff moved = snapshots::compareImages(a, page(6));
    EXPECT_EQ(moved.firstHardX, 4);
    EXPECT_EQ(moved.firstHardY, 5);
}

TEST(ImageCompare, DifferentSizesNeverMatch) {
    Image a = page(5), b(48, 41, kWhite);
    snapshots::ImageDiff d = snapshots::compareImages(a, b);
    EXPECT_FALSE(d.sameSize);
    EXPECT_FALSE(snapshots::snapshotMatches(d, a));
}

TEST(ImageCompare, PngRoundTripAndDiffPicture) {
    Image a = page(5), b = page(6, 0xA0A0A0);
    std::string path = ::testing::TempDir() + "imgcmp_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(snapshots::savePng(path, a));
    Image back;
    ASSERT_TRUE(snapshots::loadPng(path, &back));
    EXPECT_EQ(back.width, a.width);
    EXPECT_EQ(back.pixels, a.pixels);
    unlink(path.c_str());
    EXPECT_FALSE(snapshots::loadPng(path, &back));

    Image diff = snapshots::diffImage(a, b);
    EXPECT_EQ(diff.at(10, 5), 0xFF0000u);   // the rule moved: hard
    EXPECT_EQ(diff.at(21, 25), 0xFFC000u);  // the edge changed: soft
    EXPECT_NE(diff.at(30, 15), 0xFF0000u);
}

}  // namespace
