#pragma once

#include <string>
#include <string_view>

namespace duskhold::platform {

/// 32 lower-case hexadecimal digits; empty on a system whose policy forbids MD5.
std::string md5Hex(std::string_view bytes);

/// The standard alphabet, filled up with "=".
std::string base64(std::string_view bytes);

} // namespace duskhold::platform
