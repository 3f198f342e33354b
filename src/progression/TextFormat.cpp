/*
 * Copies a text in one pass from left to right, swapping numbered placeholders for arguments;
 * inserted arguments are not scanned again.
 */
#include "progression/TextFormat.h"

#include <cctype>
#include <charconv>

// The longest value, -9223372036854775808, takes 20 of the 24 characters. No closing zero is
// written, so the length is kept.
NumberArg::NumberArg(long long value)
    : length_(
          static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_)) {}

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 16);
    FormatTextAppend(out, format, args);
    return out;
}

void FormatTextAppend(std::string& out, std::string_view format,
                      std::initializer_list<std::string_view> args) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = format.find('}', i + 1);
            std::string_view inside =
                close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
            // At most three digits, so the index stays within 999 and cannot overflow.
            bool digits = !inside.empty() && inside.size() < 4;
            for (char d : inside) digits = digits && std::isdigit(static_cast<unsigned char>(d));
            if (digits) {
                std::size_t index = 0;
                for (char d : inside) index = index * 10 + static_cast<std::size_t>(d - '0');
                if (index < args.size()) {
                    out += *(args.begin() + index);
                    // The loop's own ++i then steps past the closing brace.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
}
