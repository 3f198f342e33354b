// The record cipher's decoder on any cipher text, with the files password and with a password taken from
// the input; what decrypts is valid text that encrypts and decrypts back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "storage/DESEncryption.h"
#include "storage/Encrypter.h"
#include "storage/StoragePasswords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PrepareWorld();
    const std::string_view input = fuzz::Text(data, size);
    std::string plain;
    if (DESEncryption::TryDecrypt(input, StoragePasswords::Files(), plain)) {
        std::string back;
        if (!DESEncryption::TryDecrypt(DESEncryption::Encrypt(plain, StoragePasswords::Files()),
                                       StoragePasswords::Files(), back) ||
            back != plain)
            std::abort();
    }
    (void)Encrypter::DecryptString(input);
    // A first line, when there is one, is a password for the rest.
    if (const std::size_t newline = input.find('\n'); newline != std::string_view::npos)
        (void)DESEncryption::TryDecrypt(input.substr(newline + 1), input.substr(0, newline), plain);
    return 0;
}
