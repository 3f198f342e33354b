#include "engine/Pbkdf2Sha1.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

// SHA1_Init and SHA1_Transform are deprecated in OpenSSL 3 (see State below).
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

namespace {

constexpr std::size_t BLOCK = 64;

// The SHA-1 block function is OpenSSL's (it uses the processor's SHA instructions where there are any); the
// padding, the HMAC pads and the rounds are done here, without the general interfaces' costs per call. That
// block function is marked deprecated in OpenSSL 3, though still built: it has no replacement.
struct State {
    SHA_CTX ctx;
    State() { SHA1_Init(&ctx); }
};

void Compress(State& s, const std::uint8_t* block) { SHA1_Transform(&s.ctx, block); }

void Digest(const State& s, std::uint8_t* out) {
    const std::uint32_t h[5] = {s.ctx.h0, s.ctx.h1, s.ctx.h2, s.ctx.h3, s.ctx.h4};
    for (int i = 0; i < 5; ++i) {
        out[4 * i] = static_cast<std::uint8_t>(h[i] >> 24);
        out[4 * i + 1] = static_cast<std::uint8_t>(h[i] >> 16);
        out[4 * i + 2] = static_cast<std::uint8_t>(h[i] >> 8);
        out[4 * i + 3] = static_cast<std::uint8_t>(h[i]);
    }
}

// Hashes `data` on from state `s`, which has taken `before` bytes (whole blocks) already, pads, and writes
// the digest.
void Finish(State s, std::uint64_t before, std::span<const std::uint8_t> data, std::uint8_t* out) {
    std::size_t i = 0;
    for (; i + BLOCK <= data.size(); i += BLOCK) Compress(s, data.data() + i);
    std::uint8_t last[2 * BLOCK] = {};
    const std::size_t rest = data.size() - i;
    if (rest > 0) std::memcpy(last, data.data() + i, rest);
    last[rest] = 0x80;
    const std::size_t tail = rest + 1 + 8 <= BLOCK ? BLOCK : 2 * BLOCK;
    const std::uint64_t bits = (before + data.size()) * 8;
    for (int k = 0; k < 8; ++k) last[tail - 1 - k] = static_cast<std::uint8_t>(bits >> (8 * k));
    Compress(s, last);
    if (tail == 2 * BLOCK) Compress(s, last + BLOCK);
    Digest(s, out);
}

// One round's HMAC of a digest-sized message, from the two pad states: two blocks in all.
void HmacOfDigest(const State& inner, const State& outer, const std::uint8_t* message, std::uint8_t* out) {
    std::uint8_t block[BLOCK] = {};
    std::memcpy(block, message, Pbkdf2Sha1::DIGEST_SIZE);
    block[Pbkdf2Sha1::DIGEST_SIZE] = 0x80;
    constexpr std::uint64_t bits = (BLOCK + Pbkdf2Sha1::DIGEST_SIZE) * 8;
    block[BLOCK - 2] = static_cast<std::uint8_t>(bits >> 8);
    block[BLOCK - 1] = static_cast<std::uint8_t>(bits);
    State s = inner;
    Compress(s, block);
    Digest(s, block);  // the inner digest becomes the outer message; the padding bytes stay as they are
    s = outer;
    Compress(s, block);
    Digest(s, out);
}

}  // namespace

void Pbkdf2Sha1::Sha1(std::span<const std::uint8_t> data, std::uint8_t (&digest)[DIGEST_SIZE]) {
    Finish(State{}, 0, data, digest);
}

void Pbkdf2Sha1::Derive(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                        int iterations, std::span<std::uint8_t> out) {
    // The key padded to a block (hashed first when longer), xored with the two pads, each hashed once.
    std::uint8_t key[BLOCK] = {};
    if (password.size() > BLOCK) {
        std::uint8_t hashed[DIGEST_SIZE];
        Sha1(password, hashed);
        std::memcpy(key, hashed, DIGEST_SIZE);
    } else if (!password.empty()) {
        std::memcpy(key, password.data(), password.size());
    }
    std::uint8_t pad[BLOCK];
    State inner, outer;
    for (std::size_t i = 0; i < BLOCK; ++i) pad[i] = key[i] ^ 0x36;
    Compress(inner, pad);
    for (std::size_t i = 0; i < BLOCK; ++i) pad[i] = key[i] ^ 0x5C;
    Compress(outer, pad);

    // The first round's message, salt || INT(block): on the stack for the salts the storage uses (no heap).
    std::uint8_t small[64];
    std::vector<std::uint8_t> large;
    std::span<std::uint8_t> first;
    if (salt.size() + 4 <= sizeof small) {
        first = std::span<std::uint8_t>(small, salt.size() + 4);
    } else {
        large.resize(salt.size() + 4);
        first = large;
    }
    std::copy(salt.begin(), salt.end(), first.begin());
    std::size_t done = 0;
    for (std::uint32_t block = 1; done < out.size(); ++block) {
        // U1 = HMAC(salt || INT(block)), then U(j) = HMAC(U(j-1)); the block is their xor.
        first[salt.size()] = static_cast<std::uint8_t>(block >> 24);
        first[salt.size() + 1] = static_cast<std::uint8_t>(block >> 16);
        first[salt.size() + 2] = static_cast<std::uint8_t>(block >> 8);
        first[salt.size() + 3] = static_cast<std::uint8_t>(block);
        std::uint8_t u[DIGEST_SIZE], t[DIGEST_SIZE];
        Finish(inner, BLOCK, first, u);
        Finish(outer, BLOCK, std::span<const std::uint8_t>(u, DIGEST_SIZE), u);
        std::memcpy(t, u, DIGEST_SIZE);
        for (int j = 1; j < iterations; ++j) {
            HmacOfDigest(inner, outer, u, u);
            for (std::size_t k = 0; k < DIGEST_SIZE; ++k) t[k] ^= u[k];
        }
        const std::size_t take = std::min<std::size_t>(DIGEST_SIZE, out.size() - done);
        std::memcpy(out.data() + done, t, take);
        done += take;
    }
}
