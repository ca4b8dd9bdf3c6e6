// Job properties in the profile and in driver data.
#include "print/job_properties.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace pm {

// Converts job properties between the struct, the semicolon-separated profile text and an 8-byte
// block in a DRIVDATA record, and gives the page size they imply. Both writers pass their input
// through Normalised, and both readers bound the copies as well, so a stored value outside the
// range does not reach the caller. A reader that returns false has left the caller's properties
// unchanged, which lets the caller fall back on another source.
SIZEL PageSizeLometric(const JobProperties& props) {
  SIZEL s = props.paper == PaperSize::Letter ? SIZEL{2159, 2794} : SIZEL{2100, 2970};
  // A4 landscape becomes 2970 x 2100 tenths of a millimetre.
  if (props.orientation == PageOrientation::Landscape) std::swap(s.cx, s.cy);
  return s;
}

}  // namespace pm

namespace pm::detail {
namespace {

constexpr char kSignature[4] = {'P', 'M', 'J', 'P'};

std::string upper(std::string s) {
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the
  // unsigned cast.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

BYTE* generalData(DRIVDATA* pdd) { return reinterpret_cast<BYTE*>(pdd) + DRIVDATA_HEADER_SIZE; }
const BYTE* generalData(const DRIVDATA* pdd) {
  return reinterpret_cast<const BYTE*>(pdd) + DRIVDATA_HEADER_SIZE;
}

}  // namespace

JobProperties Normalised(JobProperties props) {
  // Zero copies become 1.
  props.copies = std::clamp<USHORT>(props.copies, 1, MAX_COPIES);
  // An enum can carry a value outside its names, so whatever is not Letter is forced to A4;
  // orientation is treated likewise.
  if (props.paper != PaperSize::Letter) props.paper = PaperSize::A4;
  if (props.orientation != PageOrientation::Landscape) props.orientation = PageOrientation::Portrait;
  return props;
}

std::string FormatJobProperties(const JobProperties& in) {
  JobProperties p = Normalised(in);
  return std::string(p.paper == PaperSize::Letter ? "LETTER" : "A4") + ';' +
         (p.orientation == PageOrientation::Landscape ? "LANDSCAPE" : "PORTRAIT") + ';' +
         std::to_string(p.copies);
}

bool ParseJobProperties(const std::string& text, JobProperties* props) {
  std::string fields[3];
  std::size_t start = 0;
  // Missing fields stay empty and match nothing below; text after a third semicolon is ignored. "
  // letter;;3" sets paper and copies but keeps the orientation already in *props.
  for (std::string& f : fields) {
    std::size_t semi = text.find(';', start);
    // Without a further semicolon the count is npos, which takes the rest of the text.
    f = upper(trimmed(text.substr(start, semi == std::string::npos ? semi : semi - start)));
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  bool any = false;
  if (fields[0] == "A4" || fields[0] == "LETTER") {
    props->paper = fields[0] == "A4" ? PaperSize::A4 : PaperSize::Letter;
    any = true;
  }
  if (fields[1] == "PORTRAIT" || fields[1] == "LANDSCAPE") {
    props->orientation =
        fields[1] == "PORTRAIT" ? PageOrientation::Portrait : PageOrientation::Landscape;
    any = true;
  }
  // At most four digits keeps atoi well within int. "0" is raised to 1, while "-1" and "00002" are
  // rejected and leave copies as they were.
  if (!fields[2].empty() && fields[2].size() <= 4 &&
      std::all_of(fields[2].begin(), fields[2].end(), [](char c) { return c >= '0' && c <= '9'; })) {
    props->copies = static_cast<USHORT>(std::clamp(std::atoi(fields[2].c_str()), 1, int{MAX_COPIES}));
    any = true;
  }
  return any;
}

bool ReadDriverJobProperties(const DRIVDATA* pdd, JobProperties* props) {
  // cb is checked before the signature is read, since a shorter record does not reach that far.
  if (!pdd || pdd->cb < kDriverDataSize) return false;
  const BYTE* g = generalData(pdd);
  if (std::memcmp(g, kSignature, sizeof kSignature) != 0) return false;
  JobProperties p;
  // A byte other than 1 reads as A4, and below as portrait, so unknown values do not fail the
  // read.
  p.paper = g[4] == 1 ? PaperSize::Letter : PaperSize::A4;
  p.orientation = g[5] == 1 ? PageOrientation::Landscape : PageOrientation::Portrait;
  // High byte first: 1 and 44 make 300, which Normalised then bounds.
  p.copies = static_cast<USHORT>((g[6] << 8) | g[7]);
  *props = Normalised(p);
  return true;
}

bool WriteDriverJobProperties(DRIVDATA* pdd, const JobProperties& in) {
  if (!pdd || pdd->cb < kDriverDataSize) return false;
  JobProperties p = Normalised(in);
  // Only these 8 bytes change; the header and any data after them stay as they were.
  BYTE* g = generalData(pdd);
  std::memcpy(g, kSignature, sizeof kSignature);
  g[4] = p.paper == PaperSize::Letter ? 1 : 0;
  g[5] = p.orientation == PageOrientation::Landscape ? 1 : 0;
  g[6] = static_cast<BYTE>(p.copies >> 8);
  g[7] = static_cast<BYTE>(p.copies & 0xFF);
  return true;
}

}  // namespace pm::detail
