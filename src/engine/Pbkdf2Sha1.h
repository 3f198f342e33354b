#pragma once
// PBKDF2 with HMAC-SHA1 (RFC 2898, RFC 2104) computed here: the HMAC pads are hashed once per derivation,
// and each round costs two SHA-1 blocks and nothing else, a fraction of what the general HMAC calls cost.
#include <cstddef>
#include <cstdint>
#include <span>

class Pbkdf2Sha1 {
  public:
    static constexpr std::size_t DIGEST_SIZE = 20;
    // Fills `out` (any length) with the key derived from `password` and `salt` in `iterations` >= 1 rounds.
    static void Derive(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                       int iterations, std::span<std::uint8_t> out);
    // The SHA-1 digest of `data` (for tests, and keys longer than a block).
    static void Sha1(std::span<const std::uint8_t> data, std::uint8_t (&digest)[DIGEST_SIZE]);
};
