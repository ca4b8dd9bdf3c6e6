// Names of documents, images and frames: network URLs are told from file names, and relative
// names are resolved against the directory of the document being shown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "layout/records.h"
#include "lpx/bitmap.h"

inline constexpr int kImageListSize = 128;
// The name of the built-in placeholder picture; never looked up on disk.
inline constexpr const char* kPlaceholderName = "LCdef.gif";

// One decoded image file of the document.
struct LSImageEntry {
    char name[kUrlSize] = {};     // the resolved name ("LCdef.gif" for the placeholder)
    c_bitmap* bitmap = nullptr;   // the record that holds its pixels
};

// The built-in placeholder: 12 x 16 pixels, 8 bits, 16 palette entries (a framed picture).
const c_bitmap& placeholderBitmap();

// Name resolution and the image list of one viewer window. Every image file is decoded once
// per document; later uses of the same name share its pixels.
class LCUrl {
public:
    explicit LCUrl(int16_t instance = 0) : instance_(instance) {}
    ~LCUrl();
    LCUrl(const LCUrl&) = delete;
    LCUrl& operator=(const LCUrl&) = delete;

    // 1 when the name begins with "http://", "wais://", "news://", "gopher://" or "telnet://"
    // (any case), else 0 (also for null).
    static int32_t isNetUrl(const char* name);

    // The full name of `name` against `baseDir` into out (128 bytes; cut to 127 characters):
    // network URLs, names with a drive ("X:\" or "X:/"), names beginning with two
    // backslashes, and names beginning with one '/' when the base directory has neither a
    // drive nor backslashes (names from the file system root) stay as they are; otherwise the
    // base directory and the name are joined with exactly one separator between them. -1 when
    // an argument is null.
    static int32_t resolve(char* out, const char* baseDir, const char* name);

    // The directory part of a path, with its trailing '/' or '\', into out (128 bytes); empty
    // for a path without a separator. -1 for a null argument.
    static int32_t baseDirOf(char* out, const char* path);

    // Resolves `source` against `baseDir` and fills the caller's record: with a copy of the
    // list's record when the name was loaded before (0), by the toolkit's GIF, JPEG, BMP or PNG
    // loader as the file's content says (0), else with the placeholder: for a missing file, a
    // network URL or a file that cannot be decoded (1). -1 only for a null record or name.
    // *entry (optional) receives the record that holds the pixels. A new picture joins the
    // list while it has room; the list then owns its pixels.
    int32_t loadImage(const char* baseDir, const char* source, c_bitmap* bitmap, c_bitmap** entry);
    // Deletes the decoded pictures (never the placeholder) and empties the list; the records
    // handed out by loadPicture go with them.
    void clearImages();
    int32_t imageCount() const { return count_; }
    const LSImageEntry* image(int32_t index) const { return index >= 0 && index < count_ ? &images_[index] : nullptr; }

    // The image loader the parser calls (owner: an LCUrl): a record of its own for every use,
    // kept until clearImages.
    static int32_t loadPicture(void* owner, const char* baseDir, const char* source, LSPicture* picture);
    // Clears the images at a document start (owner: an LCUrl).
    static void documentStart(void* owner);

    // Network documents would be fetched here; there is no network access, so both fail.
    int32_t download(const char* url, char* localName) const;
    int32_t downloadTo(const char* url, const char* localName) const;

    int16_t instance() const { return instance_; }
    void setInstance(int16_t instance) { instance_ = instance; }

private:
    int32_t load(const char* baseDir, const char* source, c_bitmap* bitmap, c_bitmap** entry, bool* owned);

    int16_t instance_;
    LSImageEntry images_[kImageListSize];
    int32_t count_ = 0;
    // The records loadPicture handed to the document, and the ones among them that own
    // pixels the list does not (images beyond the list's 128).
    std::vector<std::unique_ptr<c_bitmap>> uses_;
    std::vector<c_bitmap*> unlisted_;
};
