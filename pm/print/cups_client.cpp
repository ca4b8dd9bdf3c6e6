// The libcups side of the spooler.
#include "print/cups_client.h"

#include <cups/cups.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace pm::detail {
namespace {

// Lists the destinations of the default CUPS server, works out a destination's paper, and sends a
// PDF to it as one job. Callers hold a destination as a single "name/instance" string, which
// splitDest and namedDest turn back into the separate parts libcups expects. Paper comes from the
// destination's own media option where it has one; only CupsDefaultPaper goes on to query the
// printer. No state is kept between calls, and the destinations and options obtained from libcups
// are freed before a public function returns.
std::string option(const cups_dest_t& d, const char* name) {
  const char* v = cupsGetOption(name, d.num_options, d.options);
  return v ? v : "";
}

// Letter is 215.9 mm wide; CUPS gives sizes in hundredths of a millimetre.
PaperSize paperOfWidth(int hundredthsMm) {
  // Only the width counts, within 1 mm: A4 at 21000 is 590 away and fails the test, as does a
  // width of 0.
  return std::abs(hundredthsMm - 21590) < 100 ? PaperSize::Letter : PaperSize::A4;
}

// The media of the destination's own options, if they name one.
bool optionPaper(const cups_dest_t& dest, PaperSize* paper) {
  // The test for "etter" accepts both "Letter" and "na_letter_8.5x11in"; a media naming another
  // size counts as A4.
  std::string media = option(dest, "media");
  // *paper is left untouched here, so the caller's preset value stands.
  if (media.empty()) return false;
  *paper = media.find("etter") != std::string::npos ? PaperSize::Letter : PaperSize::A4;
  return true;
}

// "name/instance" split for the libcups calls.
std::pair<std::string, std::string> splitDest(const std::string& dest) {
  std::size_t slash = dest.find('/');
  if (slash == std::string::npos) return {dest, {}};
  return {dest.substr(0, slash), dest.substr(slash + 1)};
}

cups_dest_t* namedDest(const std::string& dest) {
  auto [name, instance] = splitDest(dest);
  // libcups expects null, not an empty string, for a destination without an instance. The caller
  // owns the result and frees it with cupsFreeDests(1, ...).
  return cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
}

}  // namespace

std::vector<CupsDestination> ListCupsDestinations() {
  cups_dest_t* dests = nullptr;
  int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<CupsDestination> out;
  for (int i = 0; i < n; ++i) {
    cups_dest_t& d = dests[i];
    if (!d.name) continue;
    CupsDestination c;
    c.name = d.name;
    // splitDest undoes this join at the first slash.
    if (d.instance) c.name += std::string("/") + d.instance;
    c.info = option(d, "printer-info");
    c.model = option(d, "printer-make-and-model");
    c.isDefault = d.is_default != 0;
    c.paperKnown = optionPaper(d, &c.paper);
    out.push_back(std::move(c));
  }
  cupsFreeDests(n, dests);
  return out;
}

PaperSize CupsDefaultPaper(const std::string& dest) {
  cups_dest_t* d = namedDest(dest);
  if (!d) return PaperSize::A4;
  PaperSize paper = PaperSize::A4;
  if (!optionPaper(*d, &paper)) {
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, d)) {
      cups_size_t size{};
      // When the printer gives no default, paper stays A4.
      if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, d, info, 0, &size)) paper = paperOfWidth(size.width);
      cupsFreeDestInfo(info);
    }
  }
  cupsFreeDests(1, d);
  return paper;
}

int SubmitCupsJob(const std::string& dest, const std::string& title, const std::string& pdf,
                  const JobProperties& props, std::string* error) {
  // Jobs are created on the queue name alone; what an instance adds travels in the options copied
  // below.
  std::string name = splitDest(dest).first;
  cups_dest_t* d = namedDest(dest);
  if (!d) {
    if (error) *error = "CUPS destination not found: " + dest;
    return 0;
  }
  // The destination's own options (those of an instance too), then the job's.
  int numOptions = 0;
  cups_option_t* options = nullptr;
  for (int i = 0; i < d->num_options; ++i)
    numOptions = cupsAddOption(d->options[i].name, d->options[i].value, numOptions, &options);
  // cupsAddOption made its own copies, so the destination can go before the job is created.
  cupsFreeDests(1, d);
  // Adding an option replaces one of the same name, so the job's values must come last: an
  // instance with copies=3 still prints once when props.copies is 1.
  numOptions = cupsAddOption("copies", std::to_string(props.copies).c_str(), numOptions, &options);
  numOptions = cupsAddOption("media", props.paper == PaperSize::Letter ? "Letter" : "A4",
                             numOptions, &options);

  int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), title.c_str(), numOptions, options);
  bool ok = job > 0;
  if (ok) {
    ok = cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) ==
         HTTP_STATUS_CONTINUE;
    if (ok)
      ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // Finishing is needed even after a failed write, to end the request.
    ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str());
    // The successful IPP codes lie at or below this one, so a job accepted with a remark still
    // counts as delivered. An earlier failure is not undone by a good finish.
    ok = ok && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
    // The job already exists on the server at this point; without the cancel it would stay there
    // without its document.
    if (!ok) cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
  }
  cupsFreeOptions(numOptions, options);
  if (!ok) {
    if (error) *error = std::string("CUPS: ") + cupsLastErrorString();
    return 0;
  }
  return job;
}

}  // namespace pm::detail
