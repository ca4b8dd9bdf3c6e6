// The network entry points. The library has no network access: each one does nothing and
// fails, so a client that tries to use them learns that it cannot.
#include "VDOS2.h"

extern "C" {

int32_t L_setINETProxy(intptr_t, intptr_t, intptr_t) { return -1; }

int32_t L_delINETProxy(intptr_t, intptr_t, intptr_t, intptr_t) { return -1; }

int32_t L_doINETSubmit(LCInstance*, const char*, const char*, const char*, const char*) { return -1; }

int32_t L_DnloadINETFtp(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) { return -1; }

}  // extern "C"
