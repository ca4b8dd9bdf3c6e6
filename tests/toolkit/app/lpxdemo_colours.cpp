// The example program's code, compiled into the tests so that they can run the program with
// their own input.
#include "examples/lpxdemo/colours.cpp"
