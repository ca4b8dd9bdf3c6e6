/*
 * Turns character references into code page 850 text, for single references and for whole strings.
 * lookupEntity does the core work: it tries a name as a number first and scans the table only when
 * that fails. decodeReference wraps it for a buffer of known length that may stop in the middle of
 * a reference, while copyDecoded wraps it for a zero-terminated string. Both leave a '&' that
 * starts no known reference as plain text. Nothing is kept between calls.
 */
#include "parser/entities.h"

#include <cstring>

// The first 68 rows are the viewer's original table, in its order; the rest of HTML 4.01
// follows.
const LSEntity kEntityTable[] = {
    {"lt", 60}, {"gt", 62}, {"amp", 38}, {"quot", 34}, {"copy", 169}, {"nbsp", 160},
    {"Aacute", 193}, {"Agrave", 192}, {"Acirc", 194}, {"Atilde", 195}, {"Aring", 197},
    {"Auml", 196}, {"AElig", 198}, {"Ccedil", 199}, {"Eacute", 201}, {"Egrave", 200},
    {"Ecirc", 202}, {"Euml", 203}, {"Iacute", 205}, {"Igrave", 204}, {"Icirc", 206}, {"Iuml", 207},
    {"ETH", 208}, {"Ntilde", 209}, {"Oacute", 211}, {"Ograve", 210}, {"Ocirc", 212},
    {"Otilde", 213}, {"Ouml", 214}, {"Oslash", 216}, {"Uacute", 218}, {"Ugrave", 217},
    {"Ucirc", 219}, {"Uuml", 220}, {"Yacute", 221}, {"THORN", 222}, {"szlig", 223}, {"aacute", 225},
    {"agrave", 224}, {"acirc", 226}, {"atilde", 227}, {"aring", 229}, {"auml", 228}, {"aelig", 230},
    {"ccedil", 231}, {"eacute", 233}, {"egrave", 232}, {"ecirc", 234}, {"euml", 235},
    {"iacute", 237}, {"igrave", 236}, {"icirc", 238}, {"iuml", 239}, {"eth", 240}, {"ntilde", 241},
    {"oacute", 243}, {"ograve", 242}, {"ocirc", 244}, {"otilde", 245}, {"ouml", 246},
    {"oslash", 248}, {"uacute", 250}, {"ugrave", 249}, {"ucirc", 251}, {"uuml", 252},
    {"yacute", 253}, {"thorn", 254}, {"yuml", 255}, {"iexcl", 161}, {"cent", 162}, {"pound", 163},
    {"curren", 164}, {"yen", 165}, {"brvbar", 166}, {"sect", 167}, {"uml", 168}, {"ordf", 170},
    {"laquo", 171}, {"not", 172}, {"shy", 173}, {"reg", 174}, {"macr", 175}, {"deg", 176},
    {"plusmn", 177}, {"sup2", 178}, {"sup3", 179}, {"acute", 180}, {"micro", 181}, {"para", 182},
    {"middot", 183}, {"cedil", 184}, {"sup1", 185}, {"ordm", 186}, {"raquo", 187}, {"frac14", 188},
    {"frac12", 189}, {"frac34", 190}, {"iquest", 191}, {"times", 215}, {"divide", 247},
    {"fnof", 402}, {"Alpha", 913}, {"Beta", 914}, {"Gamma", 915}, {"Delta", 916}, {"Epsilon", 917},
    {"Zeta", 918}, {"Eta", 919}, {"Theta", 920}, {"Iota", 921}, {"Kappa", 922}, {"Lambda", 923},
    {"Mu", 924}, {"Nu", 925}, {"Xi", 926}, {"Omicron", 927}, {"Pi", 928}, {"Rho", 929},
    {"Sigma", 931}, {"Tau", 932}, {"Upsilon", 933}, {"Phi", 934}, {"Chi", 935}, {"Psi", 936},
    {"Omega", 937}, {"alpha", 945}, {"beta", 946}, {"gamma", 947}, {"delta", 948}, {"epsilon", 949},
    {"zeta", 950}, {"eta", 951}, {"theta", 952}, {"iota", 953}, {"kappa", 954}, {"lambda", 955},
    {"mu", 956}, {"nu", 957}, {"xi", 958}, {"omicron", 959}, {"pi", 960}, {"rho", 961},
    {"sigmaf", 962}, {"sigma", 963}, {"tau", 964}, {"upsilon", 965}, {"phi", 966}, {"chi", 967},
    {"psi", 968}, {"omega", 969}, {"thetasym", 977}, {"upsih", 978}, {"piv", 982}, {"bull", 8226},
    {"hellip", 8230}, {"prime", 8242}, {"Prime", 8243}, {"oline", 8254}, {"frasl", 8260},
    {"weierp", 8472}, {"image", 8465}, {"real", 8476}, {"trade", 8482}, {"alefsym", 8501},
    {"larr", 8592}, {"uarr", 8593}, {"rarr", 8594}, {"darr", 8595}, {"harr", 8596}, {"crarr", 8629},
    {"lArr", 8656}, {"uArr", 8657}, {"rArr", 8658}, {"dArr", 8659}, {"hArr", 8660},
    {"forall", 8704}, {"part", 8706}, {"exist", 8707}, {"empty", 8709}, {"nabla", 8711},
    {"isin", 8712}, {"notin", 8713}, {"ni", 8715}, {"prod", 8719}, {"sum", 8721}, {"minus", 8722},
    {"lowast", 8727}, {"radic", 8730}, {"prop", 8733}, {"infin", 8734}, {"ang", 8736},
    {"and", 8743}, {"or", 8744}, {"cap", 8745}, {"cup", 8746}, {"int", 8747}, {"there4", 8756},
    {"sim", 8764}, {"cong", 8773}, {"asymp", 8776}, {"ne", 8800}, {"equiv", 8801}, {"le", 8804},
    {"ge", 8805}, {"sub", 8834}, {"sup", 8835}, {"nsub", 8836}, {"sube", 8838}, {"supe", 8839},
    {"oplus", 8853}, {"otimes", 8855}, {"perp", 8869}, {"sdot", 8901}, {"lceil", 8968},
    {"rceil", 8969}, {"lfloor", 8970}, {"rfloor", 8971}, {"lang", 9001}, {"rang", 9002},
    {"loz", 9674}, {"spades", 9824}, {"clubs", 9827}, {"hearts", 9829}, {"diams", 9830},
    {"OElig", 338}, {"oelig", 339}, {"Scaron", 352}, {"scaron", 353}, {"Yuml", 376}, {"circ", 710},
    {"tilde", 732}, {"ensp", 8194}, {"emsp", 8195}, {"thinsp", 8201}, {"zwnj", 8204}, {"zwj", 8205},
    {"lrm", 8206}, {"rlm", 8207}, {"ndash", 8211}, {"mdash", 8212}, {"lsquo", 8216},
    {"rsquo", 8217}, {"sbquo", 8218}, {"ldquo", 8220}, {"rdquo", 8221}, {"bdquo", 8222},
    {"dagger", 8224}, {"Dagger", 8225}, {"permil", 8240}, {"lsaquo", 8249}, {"rsaquo", 8250},
    {"euro", 8364}, {"apos", 39}, {"", 0},
};

namespace {

// A reference to a code point: what the document text would give for it.
LSCp850Text codePointText(uint64_t value) {
    // Surrogates and the upper bound are tested on the 64-bit value, before it is narrowed:
    // 0x100000041 cut to 32 bits first would pass as 'A'.
    if (value >= 0xD800 && value <= 0xDFFF) return toCp850('?');
    if (value > 0x10FFFF) return toCp850('?');
    uint32_t c = uint32_t(value);
    // Tab and line feed written as numbers fall in here too, so &#10; gives a space, not a line
    // break.
    if (c < 0x20 || c == 0x7F) return toCp850(' ');
    // Example: 128 is the euro sign in Windows-1252, so c becomes 0x20AC, the same code point as
    // the table's "euro" row.
    if (c >= 0x80 && c <= 0x9F) c = windows1252ToUnicode(uint8_t(c));
    return toCp850(c);
}

// Value of a hexadecimal digit in either case, or -1, which readNumber takes as the end of a valid
// number.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads digits of the base into *value, saturating far beyond U+10FFFF; false when a byte is no
// digit.
bool readNumber(const char* digits, int base, uint64_t* value) {
    *value = 0;
    // An empty string passes through with true and 0; lookupEntity relies on this to reject "#"
    // and an empty name by the zero test.
    for (const char* p = digits; *p; ++p) {
        int d = base == 16 ? hexDigit(*p) : (*p >= '0' && *p <= '9' ? *p - '0' : -1);
        if (d < 0) return false;
        // Once the value reaches 2^32 it stops growing, so it cannot wrap round to a valid code
        // point. Later characters are still checked to be digits.
        if (*value < 0x100000000ull) *value = *value * uint64_t(base) + uint64_t(d);
    }
    return true;
}

}  // namespace

// When the result is false, *text is left unwritten, so callers may read it only after true.
bool lookupEntity(const char* name, LSCp850Text* text) {
    const char* rest = name[0] == '#' ? name + 1 : name;
    uint64_t value = 0;
    bool numeric = readNumber(rest, 10, &value);
    // "#x41" fails as decimal at the 'x' and is read again as hexadecimal, giving 65. A bare "#x"
    // has no digits and goes on to the table, where nothing matches.
    if (!numeric && name[0] == '#' && (rest[0] == 'x' || rest[0] == 'X') && rest[1]) {
        numeric = readNumber(rest + 1, 16, &value);
    }
    if (numeric) {
        if (value == 0) return false;  // also an empty number
        *text = codePointText(value);
        return true;
    }
    // The row with the empty name ends the scan, so it must stay last; rows added behind it would
    // never be reached.
    for (const LSEntity* row = kEntityTable; row->name[0]; ++row) {
        if (std::strncmp(row->name, name, kEntityNameSize) == 0) {
            *text = toCp850(row->codePoint);
            return true;
        }
    }
    return false;
}

int decodeReference(const uint8_t* text, size_t available, size_t* consumed, LSCp850Text* decoded) {
    *consumed = 0;
    // One byte more than the longest name read, zero-filled, so the name is terminated even when
    // all 12 bytes are taken.
    char name[kEntityNameSize + 1] = {};
    size_t n = 0;
    while (n < available && n < size_t(kEntityNameSize) && text[n] != ';') {
        name[n] = char(text[n]);
        ++n;
    }
    // The text ran out before a ';' was seen, so more bytes could still complete the name. This
    // must come before text[n] is read below.
    if (n >= available) return kReferenceAtEnd;
    if (text[n] != ';') return kReferenceNone;
    // A ';' in the last available byte also counts as the end, before the name is looked up:
    // "amp;" gives kReferenceAtEnd with 4 bytes available, but decodes with 5 and consumes 4.
    if (n + 1 >= available) return kReferenceAtEnd;
    if (n == size_t(kEntityNameSize)) return kReferenceNone;
    // A zero byte inside the name would end it early; such a name is not in the table.
    if (std::memchr(name, 0, n) != nullptr) return kReferenceNone;
    if (!lookupEntity(name, decoded)) return kReferenceNone;
    *consumed = n + 1;
    return kReferenceDecoded;
}

// Unlike decodeReference, this decodes a reference that closes right at the end of the source.
// Decoded bytes are not scanned again, so "&amp;lt;" becomes "&lt;".
void copyDecoded(char* destination, const char* source, size_t size) {
    size_t written = 0;
    size_t i = 0;
    while (written < size) {
        char c = source[i];
        if (c == '&') {
            // Up to 12 bytes behind the '&', cut at the first ';' or at the source's end.
            char name[kEntityNameSize + 1] = {};
            size_t n = 0;
            // The zero test comes before the index moves on, which keeps the look-ahead from
            // passing the source's terminator.
            while (n < size_t(kEntityNameSize) && source[i + 1 + n] && source[i + 1 + n] != ';') {
                name[n] = source[i + 1 + n];
                ++n;
            }
            bool closed = n < size_t(kEntityNameSize) && source[i + 1 + n] == ';';
            LSCp850Text text;
            if (closed && lookupEntity(name, &text)) {
                // A fallback of several bytes is cut when the destination fills: with two bytes
                // left, "EUR" is stored as "EU".
                for (uint8_t k = 0; k < text.length && written < size; ++k) destination[written++] = char(text.bytes[k]);
                // Skips the '&', the n name bytes and the ';': for "&lt;" n is 2 and i moves by 4.
                i += n + 2;
                continue;
            }
        }
        // An undecoded '&' is copied alone and scanning resumes right behind it, so "&&lt;" still
        // yields "&<".
        destination[written++] = c;
        // The terminator has just been copied. If the destination fills first, the loop ends
        // without one.
        if (c == 0) return;
        ++i;
    }
}
