// The entry point of libpm-cups.so, the module holding the CUPS client.
#include "print/cups_module.h"

extern "C" const pm::detail::CupsClient* pm_cups_module_client() {
  static const pm::detail::CupsClient client{&pm::detail::ListCupsDestinations, &pm::detail::CupsDefaultPaper,
                                             &pm::detail::SubmitCupsJob};
  return &client;
}
