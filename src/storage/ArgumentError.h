#pragma once
// The argument error of the cipher routine: an invalid argument that names the offending parameter.
#include <stdexcept>
#include <string>

class ArgumentError : public std::invalid_argument {
  public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"),
          paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName; }

  private:
    std::string paramName;
};
