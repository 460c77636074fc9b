/*
 * Converts byte strings to and from hex, Base64 and gzip, and wraps OpenSSL for digests, random
 * bytes, AES in CBC mode and comparison of secrets. Most functions size a string beforehand, let
 * the library write into it, and then cut it to the length really written. The Try functions
 * return nothing for input that does not decode, while failures of the cryptographic calls throw.
 */
#include "core/data/Bytes.h"

#include "core/ScopeExit.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace Corvanta::Bytes {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer in place of
// its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Below this, text is stored in gzip's frame rather than packed: packing a short message saves a tenth of
/// its bytes at some twenty times the time (0.5 against 8 to 12 µs for a push of 270 bytes).
constexpr size_t kShortestPacked = 512;

// The base is zeroed, which makes zlib use its default allocator. The stream must stay where it
// was initialised, since zlib's state points back to it.
struct Compressor : z_stream {
    /// The memory level sizes what each message clears before it starts.
    Compressor(int level, int memoryLevel) : z_stream() {
        if (deflateInit2(this, level, Z_DEFLATED, kGzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
    }
    ~Compressor() { deflateEnd(this); }
};

} // namespace

std::string ToHex(std::string_view bytes) {
    // Each byte gives two digits, so the bytes 0x0a and 0xff become 0aff.
    return fmt::format("{0:02x}", fmt::join(Raw(bytes), Raw(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // Every three bytes, or part of three, become four characters: 5 bytes give (5 + 2) / 3 * 4 =
    // 8. EVP_EncodeBlock also writes a terminating zero, which falls on the string's own
    // terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Writable(text), Raw(bytes), int(bytes.size()));
    return text;
}

std::optional<std::string> TryFromBase64(std::string_view text) {
    // For QUI= the last other character is at index 2, so the padding is 4 - 3 = 1. An equals sign
    // anywhere before this final run is refused below.
    const size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || padding > 2 || text.find('=') < text.size() - padding ||
        EVP_DecodeBlock(Writable(bytes), Raw(text), int(text.size())) != int(bytes.size()))
        return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: QUI= decodes to three bytes, of which the last
    // is cut, leaving AB.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Gzip(std::string_view bytes) {
    // Setting one up takes far longer than packing a short message.
    thread_local Compressor packing(Z_BEST_SPEED, 8), storing(Z_NO_COMPRESSION, 2);
    // A text of 511 bytes is stored and one of 512 is packed. Both come out as gzip, so TryGunzip
    // reads either.
    Compressor& stream = bytes.size() < kShortestPacked ? storing : packing;
    // Starts a new message but keeps the level and the allocated memory.
    deflateReset(&stream);
    stream.next_in = Raw(bytes);
    stream.avail_in = uInt(bytes.size());

    // The bound covers the worst case, so a single call with Z_FINISH has room for the whole
    // output.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Writable(packed);
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
}

// Unpacks in pieces of 16 KiB and checks the total after each, so a small input that swells is
// given up soon after it passes `maxSize`. A result of exactly `maxSize` bytes is accepted.
std::optional<std::string> TryGunzip(std::string_view bytes, size_t maxSize) {
    z_stream stream{.next_in = Raw(bytes), .avail_in = uInt(bytes.size())};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });

    std::string unpacked, chunk(16 * 1024, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = Writable(chunk);
        stream.avail_out = uInt(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that is empty or ends too early lands here as well: inflate can make no progress
        // and returns Z_BUF_ERROR.
        if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > maxSize)
            return std::nullopt;
        // `avail_out` is the room left over: with 1000 left, 16384 - 1000 = 15384 bytes are
        // appended.
        unpacked.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    return unpacked;
}

// Returns the 32 raw bytes of the digest, not hex text.
std::string Sha256(std::string_view bytes) {
    // The one-shot call looks the algorithm up and makes a context for every digest, which for the short
    // texts hashed here (a caller's secret on every move) cost more than the hash: the algorithm is looked
    // up once, and each thread keeps a context.
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    thread_local const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                                       &EVP_MD_CTX_free);
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    unsigned int size = 0;
    // Initialising starts the thread's context afresh, whatever the previous digest left in it. A
    // failed lookup of the algorithm is kept too, so each later call would throw.
    if (!algorithm || !context || EVP_DigestInit_ex2(context.get(), algorithm, nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), Writable(digest), &size) != 1 || size != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

std::string Random(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Writable(bytes), int(count)) != 1)
        throw std::runtime_error("The system's random source failed");
    return bytes;
}

namespace {

// The length of the key alone chooses the AES variant.
const EVP_CIPHER* AesCbc(size_t keySize) {
    switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw std::runtime_error(fmt::format("An AES key has 16, 24 or 32 bytes, not {0}", keySize));
    }
}

std::string AesCbc(bool isEncrypting, std::string_view key, std::string_view iv, std::string_view input) {
    const EVP_CIPHER* cipher = AesCbc(key.size());
    if (iv.size() != 16)
        throw std::runtime_error("An AES initialisation vector has 16 bytes");
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context)
        throw std::runtime_error("No cipher context could be made");
    const ScopeExit freeContext([context] { EVP_CIPHER_CTX_free(context); });
    // Encryption pads to a whole block, and adds a full block when the input already fits: 5 bytes
    // become 16, and 16 become 32. Sixteen bytes of extra room cover both.
    std::string output(input.size() + 16, '\0');
    int written = 0, last = 0;
    // The order matters: the final step writes the last block right after what the update wrote.
    // In decryption it also checks and removes the padding.
    const bool isDone =
        EVP_CipherInit_ex(context, cipher, nullptr, Raw(key), Raw(iv), isEncrypting) &&
        EVP_CipherUpdate(context, Writable(output), &written, Raw(input), int(input.size())) &&
        EVP_CipherFinal_ex(context, Writable(output) + written, &last);
    if (!isDone)
        throw std::runtime_error(isEncrypting ? "AES encryption failed"
                                              : "AES decryption failed: a wrong key, or damaged data");
    output.resize(size_t(written + last));
    return output;
}

} // namespace

std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return AesCbc(true, key, iv, plain);
}

std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return AesCbc(false, key, iv, cipher);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The lengths must match first, because CRYPTO_memcmp reads `a.size()` bytes from both. Its
    // running time does not depend on where the contents differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Corvanta::Bytes
