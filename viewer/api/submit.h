// Hands a form submission to the viewer's client (onSubmit) and, when the client lets it, to
// the library's own submission.
#pragma once

#include <cstdint>

struct LSSubmission;

// owner is the LCInstance. -1 without an onSubmit callback; 0 when the callback cleared its
// flag; else the result of L_doINETSubmit (which cannot submit: -1).
int32_t submitToClient(void* owner, const LSSubmission& submission);
