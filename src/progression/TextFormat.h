#pragma once
// Fills the numbered placeholders of a text from the table: "{0}" takes the first argument, "{1}" the
// second; "{{" and "}}" stand for single braces. A placeholder without an argument, or anything else in
// braces, is kept as written, so a wrongly translated text shows its mistake instead of failing.
#include <initializer_list>
#include <string>
#include <string_view>

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);
// The same, appended to out (a text whose room is kept takes no new memory).
void FormatTextAppend(std::string& out, std::string_view format,
                      std::initializer_list<std::string_view> args);

// The decimal text of a number as an argument, held in place of a std::string.
class NumberArg {
  public:
    explicit NumberArg(long long value);
    operator std::string_view() const { return {digits_, length_}; }

  private:
    char digits_[24];
    std::size_t length_;
};
