/*
 * Turns bytes into text through OpenSSL, as an MD5 digest in hexadecimal or as base64.
 */
#include "platform/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <vector>

namespace duskhold::platform {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
        return {};
    // Two digits a byte, so that a leading zero is kept.
    return fmt::format("{:02x}", fmt::join(digest, digest + length, ""));
}

std::string base64(std::string_view bytes) {
    std::vector<unsigned char> text(EVP_ENCODE_LENGTH(bytes.size()));
    // Also writes a closing zero, which the returned length leaves out: 4 bytes give 8 characters.
    const int length = EVP_EncodeBlock(text.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

} // namespace duskhold::platform
