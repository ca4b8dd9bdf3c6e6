// vtdemoos: the demo browser. `vtdemoos [page.htm]` shows the page at start.
#include "startup.h"

int main(int argc, char** argv) { return vtdemoos::ProgramMain(argc, argv); }
