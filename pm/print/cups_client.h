// Everything pm asks of CUPS: the destinations and the submission of a finished PDF.
#pragma once

#include <string>
#include <vector>

#include "pm/spooler.h"

namespace pm::detail {

struct CupsDestination {
  std::string name;   // "name" or "name/instance"
  std::string info;   // printer-info
  std::string model;  // printer-make-and-model
  bool isDefault = false;
  // The default media when the destination's options name one (lpoptions, instances);
  // otherwise CupsDefaultPaper asks the printer.
  PaperSize paper = PaperSize::A4;
  bool paperKnown = false;
};

// The destinations of the reachable CUPS server; empty when there is none. Only the server is
// asked, never the printers themselves, so listing stays quick when a printer is offline.
std::vector<CupsDestination> ListCupsDestinations();
// The default media of a destination as its printer reports it (A4 when unknown).
PaperSize CupsDefaultPaper(const std::string& dest);

// Sends `pdf` as one job of document format application/pdf to destination `dest`, with the
// copies and the media of `props`. The pages already have the orientation of `props`, so no
// orientation is asked of CUPS. Returns the job id (> 0), or 0 with a reason in *error.
int SubmitCupsJob(const std::string& dest, const std::string& title, const std::string& pdf,
                  const JobProperties& props, std::string* error);

}  // namespace pm::detail
