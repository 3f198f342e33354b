/*
 * Makes random version 4 ids as text and checks the shape of id text.
 */
#include "engine/Uuid.h"

#include <random>

#include "engine/Crypto.h"
#include "engine/Debug.h"

std::string Uuid::NewV4() {
    CryptoResult random = Crypto::RandomBytes(16);
    Bytes bytes = std::move(random.bytes);
    if (!random.ok) {
        // Ids need to be unique, not secret: carry on with the standard library's source.
        Debug::LogError("Uuid: " + random.error);
        std::random_device device;
        bytes.resize(16);
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(device());
    }
    // The high four bits become the version, 4, and the low four stay random: 0xAB turns into
    // 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, so this byte lies between 0x80 and 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = Crypto::ToHex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

bool Uuid::IsWellFormed(std::string_view text) {
    // 32 digits and 4 dashes; upper-case digits are refused, and an id of any version passes.
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}
