/*
 * Implements AES-256 block enciphering over a column-major 16-byte state. KeySchedule expands a
 * 32-byte key into the 15 round keys held in the object, and EncryptBlock and DecryptBlock run the
 * 14 rounds with them through the file-local substitution, row-shift, column-mix and key-add
 * steps. Encrypt and Decrypt apply the block functions in place to each 16-byte block of a buffer.
 * The constructor schedules the fixed project key, so the block methods work on any object, and a
 * later KeySchedule call rewrites all 240 round-key bytes.
 */
#include "project/aes.h"

#include <cstring>

namespace rivo {
namespace {

constexpr char kProjectKeyText[] = "Zwxxf Lohkrr Uhohnmx Mkgscshsve Xr.crk.";
// Only the first kKeySize characters become key bytes, and the size check leaves out the
// terminating NUL.
static_assert(sizeof(kProjectKeyText) - 1 >= AES::kKeySize);

constexpr uint8_t kSBox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// The inverse table is derived from the forward one at compile time, so the
// two can never disagree.
constexpr auto MakeInverseSBox() {
  struct Table {
    uint8_t v[256];
  } table{};
  // Maps each output of kSBox back to the index it came from; table{} zero-fills the table so it
  // can be built at compile time.
  for (int i = 0; i < 256; ++i)
    table.v[kSBox[i]] = static_cast<uint8_t>(i);
  return table;
}
constexpr auto kInverseSBox = MakeInverseSBox();

// Multiplication by x in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Times2(uint8_t a) {
  // Shifts left and, when the top bit falls off, folds it back in with 0x1b; e.g. 0x57 becomes
  // 0xae and 0x80 becomes 0x1b.
  return static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1b : 0x00));
}

constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  // Shift and add: for each set bit of b the current multiple of a is XORed in and a doubles; e.g.
  // b = 3 gives a ^ Times2(a).
  while (b) {
    if (b & 1) product ^= a;
    a = Times2(a);
    b >>= 1;
  }
  return product;
}

using State = uint8_t[AES::kBlockSize];  // column-major: byte 4*c + r

void AddRoundKey(State& s, const uint8_t* key) {
  for (size_t i = 0; i < AES::kBlockSize; ++i)
    s[i] ^= key[i];
}

void SubBytes(State& s) {
  for (auto& b : s)
    b = kSBox[b];
}

void InverseSubBytes(State& s) {
  for (auto& b : s)
    b = kInverseSBox.v[b];
}

// Row r moves r places to the left (`direction` 1) or right (-1).
void ShiftRows(State& s, int direction) {
  State t;
  // Writes into a copy so no source byte is overwritten before it is read; e.g. direction 1, row
  // 1, column 0 takes column 1.
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r)
      t[4 * c + r] = s[4 * ((c + direction * r + 4) % 4) + r];
  }
  std::memcpy(s, t, sizeof(State));
}

void MixColumns(State& s, const uint8_t (&m)[4]) {
  for (int c = 0; c < 4; ++c) {
    uint8_t* col = s + 4 * c;
    // The column is copied first because every output row needs all four original bytes.
    uint8_t a[4] = {col[0], col[1], col[2], col[3]};
    for (int r = 0; r < 4; ++r) {
      // Row r uses m rotated right by r places: with kMix, row 0 is 2,3,1,1 and row 1 is 1,2,3,1.
      col[r] = Multiply(a[0], m[(4 - r) % 4]) ^ Multiply(a[1], m[(5 - r) % 4]) ^
               Multiply(a[2], m[(6 - r) % 4]) ^ Multiply(a[3], m[(7 - r) % 4]);
    }
  }
}

// The inverse coefficients undo kMix, so DecryptBlock reuses MixColumns.
constexpr uint8_t kMix[4] = {2, 3, 1, 1};
constexpr uint8_t kInverseMix[4] = {14, 11, 13, 9};

}  // namespace

void AES::KeySchedule() {
  KeySchedule(std::span<const uint8_t, kKeySize>(reinterpret_cast<const uint8_t*>(kProjectKeyText),
                                                 kKeySize));
}

void AES::KeySchedule(std::span<const uint8_t, kKeySize> key) {
  constexpr size_t kKeyWords = kKeySize / 4;
  // 15 round keys of 4 words each make 60 words, the first 8 copied straight from the key.
  constexpr size_t kWords = (kRounds + 1) * 4;
  std::memcpy(round_keys_, key.data(), kKeySize);
  uint8_t round_constant = 1;
  for (size_t i = kKeyWords; i < kWords; ++i) {
    uint8_t word[4];
    std::memcpy(word, round_keys_ + 4 * (i - 1), 4);
    // Every eighth word is rotated, substituted and given the round constant, which doubles after
    // each use (1, 2, 4, ...); the word halfway between (i % 8 == 4) is only substituted.
    if (i % kKeyWords == 0) {
      uint8_t first = word[0];
      word[0] = static_cast<uint8_t>(kSBox[word[1]] ^ round_constant);
      word[1] = kSBox[word[2]];
      word[2] = kSBox[word[3]];
      word[3] = kSBox[first];
      round_constant = Times2(round_constant);
    } else if (i % kKeyWords == 4) {
      for (auto& b : word)
        b = kSBox[b];
    }
    for (size_t j = 0; j < 4; ++j) {
      // Each new word is the word 8 places back XORed with the transformed previous word.
      round_keys_[4 * i + j] = round_keys_[4 * (i - kKeyWords) + j] ^ word[j];
    }
  }
}

void AES::EncryptBlock(const uint8_t* in, uint8_t* out) const {
  State s;
  std::memcpy(s, in, kBlockSize);
  AddRoundKey(s, round_keys_);
  for (int round = 1; round <= kRounds; ++round) {
    SubBytes(s);
    ShiftRows(s, 1);
    // The last round has no column mix.
    if (round != kRounds) MixColumns(s, kMix);
    AddRoundKey(s, round_keys_ + round * kBlockSize);
  }
  std::memcpy(out, s, kBlockSize);
}

void AES::DecryptBlock(const uint8_t* in, uint8_t* out) const {
  State s;
  std::memcpy(s, in, kBlockSize);
  // Runs the rounds backwards from round key 14, undoing the shift and substitution before each
  // earlier key.
  AddRoundKey(s, round_keys_ + kRounds * kBlockSize);
  for (int round = kRounds - 1; round >= 0; --round) {
    ShiftRows(s, -1);
    InverseSubBytes(s);
    AddRoundKey(s, round_keys_ + round * kBlockSize);
    // The inverse mix comes after the key add, and round 0 has none, mirroring the encryption's
    // final round.
    if (round != 0) MixColumns(s, kInverseMix);
  }
  std::memcpy(out, s, kBlockSize);
}

bool AES::Encrypt(std::span<uint8_t> data) const {
  // Checked before any block is touched, so a wrong size leaves the data as it was; an empty span
  // passes and changes nothing.
  if (data.size() % kBlockSize != 0) return false;
  for (size_t at = 0; at < data.size(); at += kBlockSize) {
    EncryptBlock(data.data() + at, data.data() + at);
  }
  return true;
}

bool AES::Decrypt(std::span<uint8_t> data) const {
  if (data.size() % kBlockSize != 0) return false;
  for (size_t at = 0; at < data.size(); at += kBlockSize) {
    DecryptBlock(data.data() + at, data.data() + at);
  }
  return true;
}

}  // namespace rivo
