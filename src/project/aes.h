#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace rivo {

// AES with a 256-bit key (14 rounds) in ECB mode: every 16-byte block is
// enciphered on its own, with no initialisation vector and no chaining. The
// project file only uses it to hide user passwords, so it is written for
// clarity, not speed.
class AES {
 public:
  static constexpr size_t kBlockSize = 16;
  static constexpr size_t kKeySize = 32;
  static constexpr int kRounds = 14;

  // Starts with the fixed project key, so an object is never without a key.
  AES() { KeySchedule(); }

  // Selects the key every project file uses: the first 32 bytes of
  // "Zwxxf Lohkrr Uhohnmx Mkgscshsve Xr.crk.".
  void KeySchedule();
  void KeySchedule(std::span<const uint8_t, kKeySize> key);

  // `in` and `out` may be the same block.
  void EncryptBlock(const uint8_t* in, uint8_t* out) const;
  void DecryptBlock(const uint8_t* in, uint8_t* out) const;

  // Enciphers `data` in place block by block; false (and `data` untouched)
  // when its size is not a whole number of blocks.
  bool Encrypt(std::span<uint8_t> data) const;
  bool Decrypt(std::span<uint8_t> data) const;

 private:
  // Round keys 0..14, each one block.
  uint8_t round_keys_[(kRounds + 1) * kBlockSize] = {};
};

}  // namespace rivo
