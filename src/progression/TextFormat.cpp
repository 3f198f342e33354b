#include "progression/TextFormat.h"

#include <cctype>

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = format.find('}', i + 1);
            std::string_view inside =
                close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
            bool digits = !inside.empty() && inside.size() < 4;
            for (char d : inside) digits = digits && std::isdigit(static_cast<unsigned char>(d));
            if (digits) {
                std::size_t index = std::stoul(std::string(inside));
                if (index < args.size()) {
                    out += *(args.begin() + index);
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}
