/*
 * Binds the cipher to the files password; a failed decryption gives the same "" as an encrypted
 * empty text.
 */
#include "storage/Encrypter.h"

#include "storage/DESEncryption.h"
#include "storage/StoragePasswords.h"

std::string Encrypter::EncryptString(std::string_view str) {
    return DESEncryption::Encrypt(str, StoragePasswords::Files());
}

std::string Encrypter::DecryptString(std::string_view str) {
    std::string plain;
    DESEncryption::TryDecrypt(str, StoragePasswords::Files(), plain);
    return plain;
}
