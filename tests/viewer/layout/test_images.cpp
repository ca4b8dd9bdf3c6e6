// The image list of a viewer window: loading by content, the placeholder for missing and
// undecodable files and network names, sharing by name, the 128-entry limit, and what the layout draws; ALT
// texts when images are off.
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "layout_harness.h"
#include "layout/output.h"
#include "parse_harness.h"

namespace layouttest {
namespace {

std::string fixture(const char* name) {
    std::string path = LPX_TEST_DATA;
    path += "/images/";
    path += name;
    return path;
}

// A 24-bit BMP of w x h pixels, all of one colour.
std::vector<uint8_t> bmpFile(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const uint32_t size = 54 + uint32_t(rowBytes * h);
    std::vector<uint8_t> f(size, 0);
    auto put16 = [&](size_t at, uint32_t v) { f[at] = uint8_t(v), f[at + 1] = uint8_t(v >> 8); };
    auto put32 = [&](size_t at, uint32_t v) { put16(at, v), put16(at + 2, v >> 16); };
    f[0] = 'B', f[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));
    put16(26, 1);
    put16(28, 24);
    put32(34, uint32_t(rowBytes * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &f[size_t(54 + y * rowBytes + x * 3)];
            p[0] = b, p[1] = g, p[2] = r;
        }
    }
    return f;
}

// A PNG of w x h RGB pixels, made by libpng.
std::vector<uint8_t> pngFile(int w, int h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(size_t(w * h * 3));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 37);
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<uint8_t> file(size);
    EXPECT_NE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr), 0);
    file.resize(size);
    return file;
}

class Images : public LayoutTest {
protected:
    std::string put(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::string path = tempDir() + "/" + name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    std::string copyOf(const std::string& source, const std::string& name) {
        std::string path = tempDir() + "/" + name;
        std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    LCUrl& url() { return view->url; }
    // The image records of the stream, in order.
    std::vector<const LSImage*> images() {
        std::vector<const LSImage*> out;
        LCOutput& o = view->document.output;
        for (uint32_t i = 0; i < o.recordCount(); ++i) {
            if (const LSImage* img = o.record<LSImage>(i)) out.push_back(img);
        }
        return out;
    }
};

TEST_F(Images, LoaderIsChosenByContentAndUnreadableFilesGetThePlaceholder) {
    const std::string dir = tempDir() + "/";
    copyOf(fixture("gif87a_2colors.gif"), "A.GIF");
    copyOf(fixture("gif87a_2colors.gif"), "a.jpeg");
    copyOf(fixture("gif87a_2colors.gif"), "gif.png");
    put("b.bmp", bmpFile(3, 2, 255, 0, 0));
    put("d.png", pngFile(5, 4));
    put("png.gif", pngFile(5, 4));
    copyOf(std::string(LPX_SOURCE_DIR) + "/tests/fuzz/corpus/jpeg/rgb.jpg", "c.JPG");
    put("broken.jpg", {0xFF, 0xD8, 0xFF, 0x01, 0x02});
    put("broken.gif", {'G', 'I', 'F'});
    put("broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});
    put("text.gif", {'h', 'e', 'l', 'l', 'o'});
    struct Case {
        const char* source;
        int32_t result;
        int width;  // -1: any; the placeholder is 12 x 16
    } cases[] = {
        {"A.GIF", 0, -1},           // the GIF loader, whatever the case of the extension
        {"b.bmp", 0, 3},            // the BMP loader
        {"c.JPG", 0, -1},           // the JPEG loader
        {"d.png", 0, 5},            // the PNG loader
        {"a.jpeg", 0, -1},          // a GIF whatever its name says
        {"gif.png", 0, -1},
        {"png.gif", 0, 5},          // a PNG named .gif
        {"broken.jpg", 1, 12},      // files no loader can decode: shown like missing ones
        {"broken.gif", 1, 12},
        {"broken.png", 1, 12},
        {"text.gif", 1, 12},
        {"fehlt.gif", 1, 12},       // missing: the placeholder
        {"HTTP://host/x.gif", 1, 12},  // a network name, in capitals too
        {"LCdef.gif", 1, 12},       // the placeholder's own name is never looked up on disk
    };
    // The list points at the callers' records: they live until the list is cleared.
    c_bitmap records[std::size(cases)] = {};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.source);
        c_bitmap& bm = records[i];
        c_bitmap* entry = nullptr;
        EXPECT_EQ(url().loadImage(dir.c_str(), c.source, &bm, &entry), c.result);
        EXPECT_EQ(entry, &bm);
        EXPECT_NE(bm.data, nullptr);
        EXPECT_GT(bm.width, 0);
        EXPECT_EQ(bm.src_w, bm.width);
        EXPECT_EQ(bm.src_h, bm.height);
        if (c.width > 0) {
            EXPECT_EQ(bm.width, c.width);
        }
        if (c.result == 1) {
            EXPECT_EQ(bm.height, 16);
            EXPECT_EQ(bm.bits, 8);
            EXPECT_EQ(bm.palette_count, 16);
            EXPECT_EQ(std::strcmp(url().image(url().imageCount() - 1)->name, kPlaceholderName), 0);
        }
    }
    EXPECT_EQ(url().imageCount(), int32_t(std::size(cases)));
    url().clearImages();
    EXPECT_EQ(url().imageCount(), 0);
}

TEST_F(Images, SameFileIsDecodedOnceAndSharedMissingOnesAreNot) {
    const std::string gif = copyOf(fixture("gif89a_16colors_transparent.gif"), "bild.gif");
    ASSERT_EQ(show("<IMG SRC=\"" + gif + "\"> und <IMG SRC=\"" + gif + "\"> <IMG SRC=weg.gif><IMG SRC=weg.gif>"), 0);
    std::vector<const LSImage*> imgs = images();
    ASSERT_EQ(imgs.size(), 4u);
    // One decoded file and two placeholder entries: a missing file is listed under the
    // placeholder's name, so the second lookup by its own name does not find it.
    ASSERT_EQ(url().imageCount(), 3);
    EXPECT_EQ(std::strcmp(url().image(0)->name, gif.c_str()), 0);
    EXPECT_EQ(std::strcmp(url().image(1)->name, kPlaceholderName), 0);
    EXPECT_EQ(std::strcmp(url().image(2)->name, kPlaceholderName), 0);
    const LSPicture& first = imgs[0]->picture;
    const LSPicture& second = imgs[1]->picture;
    EXPECT_NE(first.bitmap, second.bitmap);           // each use has its own record...
    EXPECT_EQ(first.bitmap->data, second.bitmap->data);  // ...over the same pixels
    EXPECT_EQ(second.entry, first.bitmap);
    EXPECT_EQ(imgs[2]->picture.bitmap->data, placeholderBitmap().data);
}

TEST_F(Images, BothUsesOfAPictureShowTheSamePixels) {
    const std::string bmp = put("rot.bmp", bmpFile(8, 8, 255, 0, 0));
    ASSERT_EQ(show("<IMG SRC=\"" + bmp + "\" ALIGN=top>xx<IMG SRC=\"" + bmp + "\" ALIGN=top>"), 0);
    // Pictures are drawn 2 pixels in from where they stand (HSPACE).
    std::vector<std::pair<int, int>> red;
    for (int x = 0; x < 200; ++x) {
        if (pixel(x, 3) == 0xFF0000u) {
            if (red.empty() || red.back().second != x - 1) red.push_back({x, x});
            red.back().second = x;
        }
    }
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].first, 12);
    EXPECT_EQ(red[0].second - red[0].first, 7);
    EXPECT_EQ(red[1].second - red[1].first, 7);
}

TEST_F(Images, PlaceholderIsDrawnInlineAtItsOwnSize) {
    ASSERT_EQ(show("<IMG SRC=nirgends.gif ALIGN=top>"), 0);
    // The picture stands at x 10 + 2 and the line top; its frame is black, its sky blue.
    EXPECT_EQ(pixel(12, 0), 0x000000u);
    EXPECT_EQ(pixel(12 + 11, 15), 0x000000u);
    EXPECT_EQ(pixel(12 + 4, 3), 0x0000FFu);
    EXPECT_EQ(pixel(12 + 12, 8), kWhite);
}

TEST_F(Images, UndecodableAndMissingPicturesShowThePlaceholderAndTheirAltText) {
    const std::string broken = put("kaputt.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3});
    const std::string good = put("gut.png", pngFile(7, 3));
    ASSERT_EQ(show("a<IMG SRC=\"" + broken + "\" ALT=\"Logo\">b<IMG SRC=weg.gif ALT=Weg>c<IMG SRC=weg.gif>d<IMG SRC=\"" +
                   good + "\" ALT=Gut>e"),
              0);
    std::vector<const LSImage*> imgs = images();
    ASSERT_EQ(imgs.size(), 4u);
    for (int i : {0, 1, 2}) EXPECT_EQ(imgs[size_t(i)]->picture.bitmap->data, placeholderBitmap().data) << i;
    EXPECT_EQ(imgs[3]->picture.width, 7);
    // The ALT text follows a placeholder, not a picture that loaded; none without ALT.
    EXPECT_EQ(describe(view->document.output), "a{IMAGE:" + broken + "} [Logo] b{IMAGE:weg.gif} [Weg] c{IMAGE:weg.gif}d{IMAGE:" +
                                                   good + "}e\n");
}

TEST_F(Images, MoreThan128PicturesAreStillShownButNotShared) {
    std::string html;
    for (int i = 0; i < 130; ++i) {
        std::string name = "p";
        name += std::to_string(i);
        name += ".bmp";
        html += "<IMG SRC=\"";
        html += put(name, bmpFile(2, 2, 0, 0, 255));
        html += "\">";
    }
    ASSERT_EQ(show(html), 0);
    EXPECT_EQ(url().imageCount(), kImageListSize);
    std::vector<const LSImage*> imgs = images();
    ASSERT_EQ(imgs.size(), 130u);
    EXPECT_NE(imgs[129]->picture.bitmap->data, nullptr);
    EXPECT_EQ(imgs[129]->picture.width, 2);
    // The next document frees them all (the sanitizer build checks that nothing leaks).
    ASSERT_EQ(show("leer"), 0);
    EXPECT_EQ(url().imageCount(), 0);
}

TEST_F(Images, AltTextStandsInWhenImagesAreOff) {
    view->document.showImages = 0;
    ASSERT_EQ(show("a<IMG SRC=x.gif ALT=Bild>b<IMG SRC=y.gif>c"), 0);
    EXPECT_TRUE(images().empty());
    EXPECT_EQ(url().imageCount(), 0);
    std::vector<const LSLineSnapshot*> lines = textLines();
    ASSERT_EQ(lines.size(), 1u);
    // "a [Bild] b [Grafik] c": five words, drawn as text.
    EXPECT_EQ(lines[0]->wordCount, 5);
    EXPECT_EQ(lines[0]->advances[1], textSize("[Bild] ").first);
    EXPECT_EQ(lines[0]->advances[3], textSize("[Grafik] ").first);
}

}  // namespace
}  // namespace layouttest

namespace layouttest {
namespace {

TEST_F(Images, LoadedBackgroundIsTiledAndAMissingOneIsNot) {
    const std::string tile = put("kachel.bmp", bmpFile(16, 16, 0, 255, 0));
    ASSERT_EQ(show("<BODY BACKGROUND=\"" + tile + "\">Text<BR>mehr<BR>und mehr"), 0);
    const int32_t height = view->viewer.view.documentHeight;
    ASSERT_GT(height, 16);
    // Tiles cover the work area's width down to the document height.
    for (int x : {0, 15, 16, 200, kWinW - 1}) EXPECT_EQ(pixel(x, 1), 0x00FF00u) << x;
    EXPECT_EQ(pixel(kWinW - 1, height - 1), 0x00FF00u);
    clearWindow();
    ASSERT_EQ(show("<BODY BACKGROUND=fehlt.bmp>Text"), 0);
    EXPECT_EQ(pixel(kWinW - 1, 1), kWhite);
}

}  // namespace
}  // namespace layouttest
