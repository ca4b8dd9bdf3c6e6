// Parses HTML snippets through a real parser into a real output stream and describes the
// stream as text: bytes as they are, line breaks as "\n", paragraph breaks as "\r", tabs as
// "\t", and each command as {NAME} or {NAME:detail}.
#pragma once

#include <string>
#include <vector>

#include "fake_toolkit.h"
#include "forms/form.h"
#include "layout/records.h"
#include "parser/document.h"
#include "tables/table_model.h"

struct ParseHarness {
    FakeToolkit toolkit;
    LCForms forms;  // before the document, whose stream points at its controls
    LCDocument document;
    LCInput& input;
    LCOutput& output;
    LCStyleSheet& styles;
    LSViewColors& view;
    LSPageInfo& page;
    int32_t& showImages;
    LCParser& parser;

    explicit ParseHarness(int32_t ownsWindow = 0, LFLoadImage loader = nullptr);

    // Parses the text; returns the description of the stream (without the final line break).
    std::string parse(const std::string& html);
    // The description of the stream as it stands.
    std::string describe() const;
    // Every command of the stream with its record number, in order.
    struct Command {
        uint8_t code;
        uint32_t value;
    };
    std::vector<Command> commands() const;
    // True when every command names a record of the type its code stands for.
    bool commandsValid() const;
    // The styles of the OUT_STYLE commands, in order.
    std::vector<LSTextStyle> styles_() const;
    template <class T>
    std::vector<T*> recordsOf(uint8_t code) const {
        std::vector<T*> found;
        for (const Command& c : commands()) {
            if (c.code == code) found.push_back(output.record<T>(c.value));
        }
        return found;
    }
};

// Describes an output stream (see above).
std::string describe(const LCOutput& output);
