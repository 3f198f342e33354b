#pragma once
// Raised for a tracked kind that has no mission text; the message is the kind's name.
#include <stdexcept>
#include <string>

class NotSupportedTypeException : public std::runtime_error {
  public:
    explicit NotSupportedTypeException(const std::string& kindName) : std::runtime_error(kindName) {}
};
