/*
 * Sets up and clears away what an image test needs, and reads single pixels for comparison. A test
 * loads into bm_ and leaves the freeing to TearDown.
 */
#include "image_test_support.h"

#include <fstream>
#include <unistd.h>

namespace imagetest {

uint32_t pixelAt(const c_bitmap& bm, int x, int y) {
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(bm.width, bm.bits);
  // Rows are stored bottom-up: at height 3, display row 0 is stored row 2.
  const uint8_t* row = bm.data + static_cast<int64_t>(bm.height - 1 - y) * rowBytes;
  switch (bm.bits) {
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    // The left pixel of a pair is in the high four bits.
    case 4: return (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
    case 8: return row[x];
    case 24: return static_cast<uint32_t>(row[x * 3 + 2]) << 16 | row[x * 3 + 1] << 8 | row[x * 3];
    default: ADD_FAILURE() << "bits " << bm.bits; return 0;
  }
}

std::string fixture(const std::string& name) { return std::string(LPX_TEST_DATA) + "/images/" + name; }

void ImageTest::SetUp() {
  instance_ = Li_init_lpx(&record_);
  ASSERT_GE(instance_, 0);
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Parameterised test names contain slashes, which would split the directory name.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  // The process id keeps test runs in parallel processes apart.
  dir_ = std::filesystem::temp_directory_path() /
         ("lpx-images-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::create_directories(dir_);
}

void ImageTest::TearDown() {
  Li_Delete_Bitmap(instance_, &bm_);
  // With an error code, a failed removal does not throw.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string ImageTest::writeFile(const std::string& name, const Bytes& bytes) {
  const std::string path = (dir_ / name).string();
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace imagetest
