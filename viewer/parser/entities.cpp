#include "parser/entities.h"

#include <cstring>

// German letters carry their code page 850 values; the other rows carry the ISO 8859-1 values of
// the characters they name. "nbsp" is an ordinary space.
const LSEntity kEntityTable[] = {
    {"lt", 0x3C},     {"gt", 0x3E},     {"amp", 0x26},    {"quot", 0x22},   {"copy", 0xA9},
    {"nbsp", 0x20},   {"Aacute", 0xC1}, {"Agrave", 0xC0}, {"Acirc", 0xC2},  {"Atilde", 0xC3},
    {"Aring", 0xC5},  {"Auml", 0x8E},   {"AElig", 0xC6},  {"Ccedil", 0xC7}, {"Eacute", 0xC9},
    {"Egrave", 0xC8}, {"Ecirc", 0xCA},  {"Euml", 0xCB},   {"Iacute", 0xCD}, {"Igrave", 0xCC},
    {"Icirc", 0xCE},  {"Iuml", 0xCF},   {"ETH", 0xD0},    {"Ntilde", 0xD1}, {"Oacute", 0xD3},
    {"Ograve", 0xD2}, {"Ocirc", 0xD4},  {"Otilde", 0xD5}, {"Ouml", 0x99},   {"Oslash", 0xD8},
    {"Uacute", 0xDA}, {"Ugrave", 0xD9}, {"Ucirc", 0xDB},  {"Uuml", 0x9A},   {"Yacute", 0xDD},
    {"THORN", 0xDE},  {"szlig", 0xE1},  {"aacute", 0xE1}, {"agrave", 0xE0}, {"acirc", 0xE2},
    {"atilde", 0xE3}, {"aring", 0xE5},  {"auml", 0x84},   {"aelig", 0xE6},  {"ccedil", 0xE7},
    {"eacute", 0xE9}, {"egrave", 0xE8}, {"ecirc", 0xEA},  {"euml", 0xEB},   {"iacute", 0xED},
    {"igrave", 0xEC}, {"icirc", 0xEE},  {"iuml", 0xEF},   {"eth", 0xF0},    {"ntilde", 0xF1},
    {"oacute", 0xF3}, {"ograve", 0xF2}, {"ocirc", 0xF4},  {"otilde", 0xF5}, {"ouml", 0x94},
    {"oslash", 0xF8}, {"uacute", 0xFA}, {"ugrave", 0xF9}, {"ucirc", 0xFB},  {"uuml", 0x81},
    {"yacute", 0xFD}, {"thorn", 0xFE},  {"yuml", 0xFF},   {"", 0},
};

uint8_t lookupEntity(const char* name) {
    const char* rest = name[0] == '#' ? name + 1 : name;
    bool numeric = true;
    for (const char* p = rest; *p; ++p) {
        if (*p < '0' || *p > '9') {
            numeric = false;
            break;
        }
    }
    if (numeric) {
        // Only the low 8 bits count, so the running value may wrap freely.
        uint32_t value = 0;
        for (const char* p = rest; *p; ++p) value = value * 10 + uint32_t(*p - '0');
        return uint8_t(value & 0xFF);
    }
    for (const LSEntity* row = kEntityTable; row->name[0]; ++row) {
        if (std::strncmp(row->name, name, kEntityNameSize) == 0) return row->value;
    }
    return 0;
}

int decodeReference(const uint8_t* text, size_t available, size_t* consumed) {
    *consumed = 0;
    char name[kEntityNameSize + 1] = {};
    size_t n = 0;
    while (n < available && n < size_t(kEntityNameSize) && text[n] != ';') {
        name[n] = char(text[n]);
        ++n;
    }
    if (n >= available) return kReferenceAtEnd;
    if (text[n] != ';') return 0;
    if (n + 1 >= available) return kReferenceAtEnd;
    if (n == size_t(kEntityNameSize)) return 0;
    // A zero byte inside the name would end it early; such a name is not in the table.
    if (std::memchr(name, 0, n) != nullptr) return 0;
    uint8_t value = lookupEntity(name);
    if (value != 0) *consumed = n + 1;
    return value;
}

void copyDecoded(char* destination, const char* source, size_t size) {
    size_t written = 0;
    size_t i = 0;
    while (written < size) {
        char c = source[i];
        if (c == '&') {
            // Up to 12 bytes behind the '&', cut at the first ';' or at the source's end.
            char name[kEntityNameSize + 1] = {};
            size_t n = 0;
            while (n < size_t(kEntityNameSize) && source[i + 1 + n] && source[i + 1 + n] != ';') {
                name[n] = source[i + 1 + n];
                ++n;
            }
            bool closed = n < size_t(kEntityNameSize) && source[i + 1 + n] == ';';
            uint8_t value = closed ? lookupEntity(name) : 0;
            if (value != 0) {
                destination[written++] = char(value);
                i += n + 2;
                continue;
            }
        }
        destination[written++] = c;
        if (c == 0) return;
        ++i;
    }
}
