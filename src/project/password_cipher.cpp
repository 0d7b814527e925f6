#include "project/password_cipher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "project/aes.h"

namespace rivo {
namespace {

constexpr size_t RoundUpToBlocks(size_t n) {
  return (n + AES::kBlockSize - 1) / AES::kBlockSize * AES::kBlockSize;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string EncryptPassword(std::string_view password) {
  password = password.substr(0, kMaxPasswordBytes);
  if (password.empty()) return {};
  const size_t n = password.size();
  const size_t m = RoundUpToBlocks(n);
  // A length that is already whole blocks gets no padding block, so the
  // reader cannot always strip padding blindly; see DecryptPassword.
  std::vector<uint8_t> buffer(m, static_cast<uint8_t>(m - n));
  for (size_t i = 0; i < n; ++i)
    buffer[i] = static_cast<uint8_t>(password[i]);
  AES aes;
  aes.Encrypt(buffer);

  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(2 * m);
  for (uint8_t byte : buffer) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0f];
  }
  return hex;
}

std::string DecryptPassword(std::string_view hex) {
  if (hex.size() % 2 != 0 || hex.size() > kMaxPasswordHexDigits) return {};
  const size_t count = hex.size() / 2;
  if (count == 0) return {};
  // A short last block is decrypted as if filled with zero bytes, as the
  // fixed-size buffers it was first read into always did.
  std::vector<uint8_t> buffer(RoundUpToBlocks(count), 0);
  for (size_t i = 0; i < count; ++i) {
    int high = HexDigitValue(hex[2 * i]);
    int low = HexDigitValue(hex[2 * i + 1]);
    if (high < 0 || low < 0) return {};
    buffer[i] = static_cast<uint8_t>(high << 4 | low);
  }
  AES aes;
  aes.Decrypt(buffer);

  // Padding is at most one block short of whole, so a last byte above 16 is
  // password text (a 16-byte password has no padding block), and a value
  // longer than the buffer must never send the check before its start.
  const size_t pad = buffer.back();
  if (pad >= 1 && pad <= AES::kBlockSize && pad <= buffer.size()) {
    for (size_t i = buffer.size() - pad; i < buffer.size(); ++i) {
      if (buffer[i] != pad) {
        std::fill(buffer.begin(), buffer.end(), 0);
        std::fputs("remove padding failed!\n", stdout);
        std::fflush(stdout);
        return {};
      }
      buffer[i] = 0;
    }
  }
  std::string password;
  for (uint8_t byte : buffer) {
    if (byte == 0) break;
    password += static_cast<char>(byte);
  }
  return password;
}

}  // namespace rivo
