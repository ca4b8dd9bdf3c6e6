// The command line of vdrender and the check of its input file. Header only, so the tests can
// read the same rules the program follows.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace vdrender {

// Sizes of the viewer window in pixels: the screen of the headless session must hold it.
inline constexpr int kMinSize = 32;
inline constexpr int kMaxSize = 4096;

struct Options {
    int width = 800;      // viewer width in pixels
    int height = 600;     // window height; with `full` the height of one band
    bool full = false;    // the whole document instead of one window height
    bool images = true;   // false: image placeholders only
    std::string output;   // PNG file to write (empty: none)
    std::string pdf;      // PDF file to print the page into (empty: none)
    std::string input;    // HTML (or text) file to show
};

enum class Command { Render, Help, Error };

inline const char* usageText() {
    return "usage: vdrender [--width N] [--height N] [--full] [--no-images] -o out.png file.htm\n"
           "       vdrender [--no-images] --pdf out.pdf file.htm\n"
           "Renders an HTML file through the toolkit and the viewer, without a display, to PNG,\n"
           "or prints it as the viewer prints (header, footer, pages) into a PDF file.\n"
           "  --width N     width of the viewer window in pixels (default 800)\n"
           "  --height N    height of the window in pixels (default 600)\n"
           "  --full        the whole document, however tall, instead of one window height\n"
           "  --no-images   show image placeholders instead of loading images\n"
           "  -o FILE       the PNG file to write (also --output FILE)\n"
           "  --pdf FILE    the PDF file to print the page into (both outputs may be asked for)\n"
           "  --help        this text\n"
           "Sizes run from 32 to 4096. Exit status: 0 written, 1 the file cannot be shown or\n"
           "written, 2 wrong arguments.\n";
}

// A size argument: decimal digits only, within kMinSize ... kMaxSize.
inline bool parseSize(const std::string& text, int* value) {
    if (text.empty() || text.size() > 5) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < kMinSize || v > kMaxSize) return false;
    *value = v;
    return true;
}

// Reads the arguments (without the program name) into *options. Help wins over everything
// else; an error sets *message to one line saying what is wrong.
inline Command parseArguments(const std::vector<std::string>& args, Options* options, std::string* message) {
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return Command::Help;
    Options o;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            files.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // --name=value and --name value are the same.
        std::string name = a, value;
        bool inlineValue = false;
        if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        bool takesValue = name == "--width" || name == "--height" || name == "-o" || name == "--output" ||
                          name == "--pdf";
        if (!takesValue) {
            if (inlineValue || (name != "--full" && name != "--no-images")) {
                *message = "unknown option '" + a + "'";
                return Command::Error;
            }
            if (name == "--full")
                o.full = true;
            else
                o.images = false;
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                *message = "option '" + name + "' needs a value";
                return Command::Error;
            }
            value = args[++i];
        }
        if (name == "-o" || name == "--output") {
            if (value.empty()) {
                *message = "the output file name is empty";
                return Command::Error;
            }
            o.output = value;
        } else if (name == "--pdf") {
            if (value.empty()) {
                *message = "the PDF file name is empty";
                return Command::Error;
            }
            o.pdf = value;
        } else if (!parseSize(value, name == "--width" ? &o.width : &o.height)) {
            *message = "'" + value + "' is no size for " + name + " (32 to 4096 pixels)";
            return Command::Error;
        }
    }
    if (files.empty()) {
        *message = "no input file";
        return Command::Error;
    }
    if (files.size() > 1) {
        *message = "more than one input file ('" + files[0] + "', '" + files[1] + "')";
        return Command::Error;
    }
    if (o.output.empty() && o.pdf.empty()) {
        *message = "no output file (-o out.png or --pdf out.pdf)";
        return Command::Error;
    }
    o.input = files[0];
    *options = o;
    return Command::Render;
}

// The file a name to show stands for: the viewer takes what follows a '#' as the anchor to
// scroll to ("page.htm#part"), so only the part before it must be a file.
inline std::string fileOfName(const std::string& name) { return name.substr(0, name.find('#')); }

// True when path names a regular file this process can read; otherwise *message says why not.
inline bool checkInputFile(const std::string& path, std::string* message) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        *message = "cannot open '" + path + "': " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *message = "'" + path + "' is not a file";
        return false;
    }
    if (access(path.c_str(), R_OK) != 0) {
        *message = "cannot read '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace vdrender
