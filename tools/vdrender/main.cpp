// vdrender: renders an HTML file through the toolkit and the viewer, without a display, to a
// PNG of one window height or of the whole document, and prints it into a PDF file.
#include <cstdio>

#include "options.h"
#include "render.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    vdrender::Options options;
    std::string message;
    switch (vdrender::parseArguments(args, &options, &message)) {
        case vdrender::Command::Help:
            std::fputs(vdrender::usageText(), stdout);
            return 0;
        case vdrender::Command::Error:
            std::fprintf(stderr, "vdrender: %s\nTry 'vdrender --help'.\n", message.c_str());
            return 2;
        case vdrender::Command::Render:
            break;
    }
    if (!vdrender::checkInputFile(vdrender::fileOfName(options.input), &message) ||
        !vdrender::render(options, &message)) {
        std::fprintf(stderr, "vdrender: %s\n", message.c_str());
        return 1;
    }
    return 0;
}
