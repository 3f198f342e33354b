#pragma once
// Runs a program's body so that an exception escaping it ends the program with a message and status 1
// instead of std::terminate's abort; the body's own status passes through.
#include <functional>
#include <iosfwd>
#include <string_view>

class MainGuard {
  public:
    static constexpr int ESCAPED_STATUS = 1;

    // Prints "PROGRAM: unexpected error: WHAT" to err when something escapes the body.
    static int Run(std::string_view program, const std::function<int()>& body, std::ostream& err);
};
