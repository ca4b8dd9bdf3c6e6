#include "layout/toolkit_calls.h"

LSToolkitCalls& toolkitCalls() {
    static LSToolkitCalls calls = {};
    return calls;
}
