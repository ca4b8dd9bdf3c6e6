// Running the vdrender program from a test.
#pragma once

#include <string>
#include <vector>

namespace snapshots {

// A file name in the test's temporary directory, unique to this process.
std::string tempFile(const std::string& name);

// Runs LPX_BIN_DIR/vdrender with the arguments; its exit status (-1 when it could not be run
// or did not exit), with what it wrote to standard output and error in *output.
int runVdrender(const std::vector<std::string>& args, std::string* output = nullptr);

}  // namespace snapshots
