// The image list of a viewer window: pictures decoded once per document and shared by name,
// the placeholder for what cannot be found, and the (absent) network hooks.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "layout/url.h"
#include "lpx/bitmap.h"
#include "lpx/files.h"

namespace {

// Compares the pixel pointer rather than the record's address, so copies of the placeholder record
// count too; clearImages relies on this to leave the shared pixels undeleted.
bool isPlaceholder(const c_bitmap* b) { return b && b->data == placeholderBitmap().data; }

// strncpy writes no terminator when the name fills the space, so the last byte is zeroed by hand;
// longer names are cut to kUrlSize - 1 characters.
void copyName(char* out, const char* name) {
    std::strncpy(out, name, kUrlSize - 1);
    out[kUrlSize - 1] = 0;
}

enum class ImageKind { Unknown, Gif, Jpeg, Bmp, Png };

// The kind of image a file holds, by its first bytes; a file whose name says otherwise is
// decoded as what it is.
ImageKind kindOfContent(const char* name) {
    uint8_t head[8] = {};
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return ImageKind::Unknown;
    size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got >= 8 && std::memcmp(head, kPng, 8) == 0) return ImageKind::Png;
    if (got >= 6 && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0)) return ImageKind::Gif;
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return ImageKind::Jpeg;
    if (got >= 2 && head[0] == 'B' && head[1] == 'M') return ImageKind::Bmp;
    return ImageKind::Unknown;
}

// Decodes a file with the toolkit loader of its content; false when it is no image the
// toolkit reads, or the loader fails.
bool decode(int16_t instance, c_bitmap* bitmap, const char* name) {
    switch (kindOfContent(name)) {
    case ImageKind::Gif: return Li_Load_GIF(instance, bitmap, name) == 1;
    case ImageKind::Jpeg: return Li_Load_JPG(instance, bitmap, name) == 1;
    case ImageKind::Bmp: return Li_Load_BMP(instance, bitmap, name) == 1;
    case ImageKind::Png: return Li_Load_PNG(instance, bitmap, name) == 1;
    case ImageKind::Unknown: break;
    }
    return false;
}

}  // namespace

LCUrl::~LCUrl() { clearImages(); }

// The list may keep this very bitmap pointer, so the record passed in has to stay valid until
// clearImages has run.
int32_t LCUrl::loadImage(const char* baseDir, const char* source, c_bitmap* bitmap, c_bitmap** entry) {
    bool owned = false;
    return load(baseDir, source, bitmap, entry, &owned);
}

int32_t LCUrl::load(const char* baseDir, const char* source, c_bitmap* bitmap, c_bitmap** entry, bool* owned) {
    *owned = false;
    if (bitmap == nullptr) return -1;
    char resolved[kUrlSize];
    if (resolve(resolved, baseDir ? baseDir : "", source ? source : "") != 0) return -1;
    for (int32_t i = 0; i < count_; ++i) {
        if (std::strcmp(images_[i].name, resolved) == 0) {
            *bitmap = *images_[i].bitmap;
            if (entry) *entry = images_[i].bitmap;
            return 0;
        }
    }
    bool placeholder = isNetUrl(resolved) || !L_File_Exist(resolved);
    const char* chosen = placeholder ? kPlaceholderName : resolved;
    std::memset(bitmap, 0, sizeof *bitmap);
    if (strcasecmp(chosen, kPlaceholderName) != 0 &&
        (!decode(instance_, bitmap, chosen) || bitmap->data == nullptr || bitmap->width < 1 || bitmap->height < 1)) {
        // A file that cannot be decoded is shown like a missing one.
        Li_Delete_Bitmap(instance_, bitmap);
        chosen = kPlaceholderName;
    }
    if (strcasecmp(chosen, kPlaceholderName) == 0) {
        *bitmap = placeholderBitmap();
        placeholder = true;
    }
    bitmap->src_x = 0;
    bitmap->src_y = 0;
    bitmap->src_w = bitmap->width;
    bitmap->src_h = bitmap->height;
    if (entry) *entry = bitmap;
    if (count_ < kImageListSize) {
        copyName(images_[count_].name, chosen);
        images_[count_].bitmap = bitmap;
        ++count_;
    } else {
        *owned = !placeholder;
    }
    return placeholder ? 1 : 0;
}

// The pixels are deleted before uses_ is cleared, because uses_ owns the records that loadPicture
// put into the two lists.
void LCUrl::clearImages() {
    for (int32_t i = 0; i < count_; ++i) {
        if (!isPlaceholder(images_[i].bitmap)) Li_Delete_Bitmap(instance_, images_[i].bitmap);
        images_[i] = LSImageEntry{};
    }
    count_ = 0;
    // Pictures beyond the list's 128 belong to their own records.
    for (c_bitmap* b : unlisted_) Li_Delete_Bitmap(instance_, b);
    unlisted_.clear();
    uses_.clear();
}

int32_t LCUrl::loadPicture(void* owner, const char* baseDir, const char* source, LSPicture* picture) {
    auto* url = static_cast<LCUrl*>(owner);
    if (url == nullptr || picture == nullptr) return -1;
    auto record = std::make_unique<c_bitmap>();
    c_bitmap* entry = nullptr;
    bool owned = false;
    int32_t result = url->load(baseDir, source, record.get(), &entry, &owned);
    if (result < 0) return result;
    picture->bitmap = record.get();
    picture->entry = entry;
    picture->width = record->width;
    picture->height = record->height;
    if (owned) url->unlisted_.push_back(record.get());
    // Moving the unique_ptr leaves the record at its heap address, so the raw pointers stored
    // above stay valid.
    url->uses_.push_back(std::move(record));
    return result;
}

void LCUrl::documentStart(void* owner) {
    if (owner) static_cast<LCUrl*>(owner)->clearImages();
}

int32_t LCUrl::download(const char*, char*) const { return -1; }
int32_t LCUrl::downloadTo(const char*, const char*) const { return -1; }
