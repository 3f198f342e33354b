#pragma once
// Walking an enumeration in declaration order and finding a value by its name. C++ cannot list an
// enumeration's values by itself, so each walkable enumeration specialises EnumNames with its names, the
// value of each being its index.
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "storage/ArgumentError.h"

// Specialise with `static constexpr std::array<std::string_view, N> names` in declaration order.
template <class T>
struct EnumNames;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumNames<T>::names;
};

class EnumUtils {
  public:
    // All values in declaration order. A type that is not a walkable enumeration is an argument error, as
    // the stored records expect of a caller that asks for the values of something else.
    template <class T>
    static std::vector<T> GetEnumValues() {
        if constexpr (NamedEnum<T>) {
            std::vector<T> values;
            values.reserve(EnumNames<T>::names.size());
            for (std::size_t i = 0; i < EnumNames<T>::names.size(); ++i) values.push_back(static_cast<T>(i));
            return values;
        } else {
            throw ArgumentError("GetValues<T> can only be called for types derived from System.Enum", "T");
        }
    }

    // The value's name as declared ("COINS").
    template <NamedEnum T>
    static std::string_view Name(T value) {
        return EnumNames<T>::names.at(static_cast<std::size_t>(value));
    }

    // The value whose name equals str ignoring letter case; an argument error when there is none.
    template <class T>
    static T FromString(std::string_view str) {
        if constexpr (NamedEnum<T>) {
            const auto& names = EnumNames<T>::names;
            for (std::size_t i = 0; i < names.size(); ++i)
                if (EqualsIgnoringCase(names[i], str)) return static_cast<T>(i);
        }
        throw ArgumentError("FromString<T> can not find an enum valur for the string: " + std::string(str),
                            "T");
    }

  private:
    // Invariant (ASCII) lower case: the names are ASCII, and a non-ASCII byte never matches one.
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
};
