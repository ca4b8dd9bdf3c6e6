// The libcups side of the spooler.
#include "print/cups_client.h"

#include <cups/cups.h>

#include <cstdlib>
#include <string>

namespace pm::detail {
namespace {

std::string option(const cups_dest_t& d, const char* name) {
  const char* v = cupsGetOption(name, d.num_options, d.options);
  return v ? v : "";
}

// Letter is 215.9 mm wide; CUPS gives sizes in hundredths of a millimetre.
PaperSize paperOfWidth(int hundredthsMm) {
  return std::abs(hundredthsMm - 21590) < 100 ? PaperSize::Letter : PaperSize::A4;
}

PaperSize defaultPaper(cups_dest_t* dest) {
  std::string media = option(*dest, "media");
  if (media.find("etter") != std::string::npos) return PaperSize::Letter;
  if (!media.empty()) return PaperSize::A4;
  PaperSize paper = PaperSize::A4;
  if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
    cups_size_t size{};
    if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size))
      paper = paperOfWidth(size.width);
    cupsFreeDestInfo(info);
  }
  return paper;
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
    if (d.instance) c.name += std::string("/") + d.instance;
    c.info = option(d, "printer-info");
    c.model = option(d, "printer-make-and-model");
    c.isDefault = d.is_default != 0;
    c.paper = defaultPaper(&d);
    out.push_back(std::move(c));
  }
  cupsFreeDests(n, dests);
  return out;
}

int SubmitCupsJob(const std::string& dest, const std::string& title, const std::string& pdf,
                  const JobProperties& props, std::string* error) {
  std::string name = dest;
  std::string instance;
  if (std::size_t slash = dest.find('/'); slash != std::string::npos) {
    name = dest.substr(0, slash);
    instance = dest.substr(slash + 1);
  }
  cups_dest_t* d =
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
  if (!d) {
    if (error) *error = "CUPS destination not found: " + dest;
    return 0;
  }
  // The destination's own options (those of an instance too), then the job's.
  int numOptions = 0;
  cups_option_t* options = nullptr;
  for (int i = 0; i < d->num_options; ++i)
    numOptions = cupsAddOption(d->options[i].name, d->options[i].value, numOptions, &options);
  cupsFreeDests(1, d);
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
    ok = ok && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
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
