#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rivo {

// The working buffers of the password cipher hold 1024 bytes, the last one
// kept for the terminating 0, so a password is at most 1023 bytes long.
inline constexpr size_t kPasswordBufferBytes = 1024;
inline constexpr size_t kMaxPasswordBytes = kPasswordBufferBytes - 1;
// The longest `Password` value: a 1023-byte password pads to 1024 bytes, so
// a whole buffer of cipher text, two digits a byte.
inline constexpr size_t kMaxPasswordHexDigits = 2 * kPasswordBufferBytes;

// Encrypts a user password for the `Password` lines of the project file with
// the fixed project key: the password (cut to its first kMaxPasswordBytes
// bytes), padded to whole blocks with m - n bytes of value m - n when its
// length n is not already a multiple of 16, enciphered, and written as
// upper-case hexadecimal digit pairs. The empty password gives the empty text.
std::string EncryptPassword(std::string_view password);

// Reverses EncryptPassword. Lower-case digits are read like upper-case ones.
// A value that EncryptPassword can never have produced (an odd number of
// digits, a character that is not a hexadecimal digit, more than
// kMaxPasswordHexDigits digits) is refused quietly and gives the empty
// password; loading goes on. Only a failed padding check writes the line
// "remove padding failed!" to standard output, as it always has, and also
// gives the empty password.
std::string DecryptPassword(std::string_view hex);

}  // namespace rivo
