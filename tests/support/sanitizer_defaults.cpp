// Linked into every test binary: leak-checker suppressions for caches that system libraries
// keep until the process ends. Built into the binary so that running a test binary or ctest by
// hand gives the same verdict as scripts/test.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libSDL2\n"
         "leak:libX11.so\n"
         "leak:libdbus-1.so\n"
         "leak:libcups.so\n"
         "leak:libgnutls.so\n"
         "leak:libpixman-1.so\n";
}
