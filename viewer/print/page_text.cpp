/*
 * Builds the header and footer strings with no state of its own, so the results depend on the
 * arguments alone.
 */
#include "print/page_text.h"

#include <cstdio>

std::string shortenHeaderText(const std::string& text) {
    if (text.size() < kHeaderTextLength) return text;
    return text.substr(0, 17) + "..." + text.substr(text.size() - 20);
}

std::string footerDate(const std::tm& date) {
    char text[16];
    // tm_mon counts from 0 and tm_year from 1900: 2 and 124 with day 5 give 03/05/24.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", (date.tm_mon + 1) % 100, date.tm_mday % 100,
                  (date.tm_year + 1900) % 100);
    return text;
}

std::string footerPageNumber(int32_t page) {
    char text[24];
    std::snprintf(text, sizeof text, "- %d -", static_cast<int>(page));
    return text;
}
