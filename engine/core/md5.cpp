/*
 * Hashes the bytes with MD5Data, which fills the local buffer and returns it as text.
 */
#include "engine/core/md5.h"

#include <md5.h>

#include <cstdint>

namespace dollhouse {

std::string Md5Hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

}  // namespace dollhouse
