/*
 * Runs an HTML string through a complete document and turns the resulting stream into values a
 * test can compare. After parse() has filled the output, two separate walks decode it: describe()
 * renders text, while commands() collects the commands on which commandsValid(), styles_() and
 * recordsOf() build. Both walks expect six bytes per command: marker, code and a four-byte
 * little-endian value, so a change of layout concerns both.
 */
#include "parse_harness.h"

#include <cstdio>

#include "forms/control.h"

namespace {

LSDocumentPlace place(int32_t ownsWindow, LFLoadImage loader, LCForms* forms) {
    LSDocumentPlace p;
    p.window = 7;
    p.ownsWindow = ownsWindow;
    p.loadImage = loader;
    p.forms = forms;
    return p;
}

// The longest value, -9223372036854775808, has 20 characters; colon and terminating zero make 22,
// which fits. Being 64 bits wide, the parameter also prints an unsigned command value of
// 4294967295 as such, not as -1.
std::string number(int64_t n) {
    char text[24];
    std::snprintf(text, sizeof text, ":%lld", static_cast<long long>(n));
    return text;
}

const char* commandName(uint8_t code) {
    // Indexed by the code byte, so the order must match the OUT_ codes, and the bound 14 below
    // must grow with the table.
    static const char* names[] = {"?",     "FONT",  "STYLE",   "ANCHOR",  "NOP",   "IMAGE",   "FIGURE",
                                  "RULE",  "CLEAR", "PRE",     "CONTROL", "TABLE", "CELLEND", "BULLET"};
    return code < 14 ? names[code] : "?";
}

}  // namespace

// Members are initialised in the header's order: the document has to exist before the references
// bind to its parts.
ParseHarness::ParseHarness(int32_t ownsWindow, LFLoadImage loader)
    : document(place(ownsWindow, loader, &forms)),
      input(document.input),
      output(document.output),
      styles(document.styles),
      view(document.view),
      page(document.page),
      showImages(document.showImages),
      parser(document.parser) {}

std::string ParseHarness::parse(const std::string& html) {
    document.parseBuffer(html.data(), int32_t(html.size()));
    std::string d = ::describe(output);
    // Removes one line break at most; a stream ending in two keeps the first.
    if (!d.empty() && d.back() == '\n') d.pop_back();
    return d;
}

std::string ParseHarness::describe() const { return ::describe(output); }

std::vector<ParseHarness::Command> ParseHarness::commands() const {
    std::vector<Command> found;
    const uint8_t* d = output.data();
    for (int32_t i = 0; i < output.length(); ++i) {
        // A marker with fewer than five bytes after it is passed over: in a 10-byte stream, one at
        // index 4 is read, one at 5 is not.
        if (d[i] != kOutCommand || i + 5 >= output.length()) continue;
        uint32_t v = uint32_t(d[i + 2]) | uint32_t(d[i + 3]) << 8 | uint32_t(d[i + 4]) << 16 | uint32_t(d[i + 5]) << 24;
        found.push_back({d[i + 1], v});
        // Together with the loop's increment this skips the whole command; otherwise a value byte
        // equal to the marker would count as another command.
        i += 5;
    }
    return found;
}

bool ParseHarness::commandsValid() const {
    for (const Command& c : commands()) {
        // Stays false for codes without a case, so a single one fails the check. A stream without
        // commands passes.
        bool valid = false;
        switch (c.code) {
        case OUT_STYLE: valid = output.record<LSTextStyle>(c.value) != nullptr; break;
        case OUT_ANCHOR: valid = output.record<LSAnchor>(c.value) != nullptr; break;
        case OUT_IMAGE: valid = output.record<LSImage>(c.value) != nullptr; break;
        case OUT_FIGURE: valid = output.record<LSFigure>(c.value) != nullptr; break;
        case OUT_RULE: valid = output.record<LSRule>(c.value) != nullptr; break;
        case OUT_CLEAR: valid = output.record<LSClear>(c.value) != nullptr; break;
        case OUT_BULLET: valid = output.record<LSBullet>(c.value) != nullptr; break;
        // The value is used directly here and is no record number.
        case OUT_PRE: valid = c.value <= 1; break;
        case OUT_CONTROL: {
            const LSControlRecord* r = output.record<LSControlRecord>(c.value);
            // The control must also point back to the same form the record names.
            valid = r && r->form && r->control && r->control->form == r->form;
            break;
        }
        case OUT_TABLE: valid = output.record<LSTableRef>(c.value) != nullptr; break;
        case OUT_CELLEND: valid = output.record<LSTablePartRef>(c.value) != nullptr; break;
        default: break;
        }
        if (!valid) return false;
    }
    return true;
}

std::vector<LSTextStyle> ParseHarness::styles_() const {
    std::vector<LSTextStyle> found;
    for (LSTextStyle* s : recordsOf<LSTextStyle>(OUT_STYLE)) found.push_back(*s);
    return found;
}

std::string describe(const LCOutput& output) {
    std::string s;
    const uint8_t* d = output.data();
    for (int32_t i = 0; i < output.length(); ++i) {
        uint8_t c = d[i];
        if (c == kOutEndDocument) {
            s += "{1}";
            continue;
        }
        if (c != kOutCommand) {
            s += char(c);
            continue;
        }
        uint8_t code = d[i + 1];
        uint32_t v = uint32_t(d[i + 2]) | uint32_t(d[i + 3]) << 8 | uint32_t(d[i + 4]) << 16 | uint32_t(d[i + 5]) << 24;
        i += 5;
        s += '{';
        s += commandName(code);
        switch (code) {
        case OUT_ANCHOR:
            // When no record is found, the bare name remains, as in {ANCHOR}.
            if (LSAnchor* a = output.record<LSAnchor>(v)) {
                s += a->nameOnly ? ":#" : ":";
                s += a->href;
            }
            break;
        case OUT_IMAGE:
            if (LSImage* img = output.record<LSImage>(v)) {
                s += ':';
                s += img->src;
            }
            break;
        case OUT_FIGURE:
            if (LSFigure* f = output.record<LSFigure>(v)) {
                s += ':';
                s += f->src;
            }
            break;
        case OUT_CLEAR:
            if (LSClear* c = output.record<LSClear>(v)) s += number(c->side);
            break;
        case OUT_BULLET:
            if (LSBullet* b = output.record<LSBullet>(v)) s += number(b->kind);
            break;
        case OUT_PRE:
            s += number(int64_t(v));
            break;
        case OUT_CONTROL:
            if (LSControlRecord* r = output.record<LSControlRecord>(v)) {
                s += ':';
                s += r->control ? r->control->name : "?";
            }
            break;
        case OUT_TABLE:
            if (LSTableRef* t = output.record<LSTableRef>(v)) s += number(t->table);
            break;
        case OUT_CELLEND:
            if (LSTablePartRef* p = output.record<LSTablePartRef>(v)) s += number(p->kind);
            break;
        // Codes such as OUT_STYLE and OUT_RULE show their name alone; use styles_() to compare the
        // style values.
        default:
            break;
        }
        s += '}';
    }
    return s;
}
