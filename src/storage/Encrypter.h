#pragma once
// The cipher of the record files: DESEncryption with the files password.
#include <string>
#include <string_view>

class Encrypter {
  public:
    static std::string EncryptString(std::string_view str);
    static std::string DecryptString(std::string_view str);  // "" when it does not decrypt
};
