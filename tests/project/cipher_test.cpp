/*
 * Tests the AES block cipher against a published AES-256 vector, and tests the project's password
 * cipher, which turns a password into upper-case hex digits and back. Helper functions convert
 * between hex text and bytes. They also build cipher text from plain blocks the test chooses, so
 * padding, length limits and malformed input can be checked directly. Password tests capture
 * standard output to check which failures print a message and which stay silent.
 */
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "project/aes.h"
#include "project/password_cipher.h"

namespace rivo {
namespace {

// Reads two digits at a time, so a trailing odd digit is dropped: "abc" gives the single byte
// 0xAB.
std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// Writes each byte as two upper-case digits, the form EncryptPassword is expected to produce; pair
// holds the two digits and the terminator.
std::string ToHex(const std::vector<uint8_t>& bytes) {
  std::string hex;
  char pair[3];
  for (uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", b);
    hex += pair;
  }
  return hex;
}

// Enciphers `plain` (whole blocks) with the project key, as a hand-made
// `Password` value whose decrypted bytes the test chooses.
std::string ProjectCipherText(std::vector<uint8_t> plain) {
  // A default-built AES already uses the project key, as DefaultKeyIsTheProjectKey checks, so no
  // key schedule is needed. Encrypt works in place and fails on a length that is not whole blocks,
  // which EXPECT_TRUE reports.
  AES aes;
  EXPECT_TRUE(aes.Encrypt(plain));
  return ToHex(plain);
}

// Checks one block each way, then the buffer calls, then that a partial buffer is refused and left
// untouched.
TEST(AES, MatchesThePublishedAes256Example) {
  const auto key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const auto plain = FromHex("00112233445566778899aabbccddeeff");
  const auto cipher = FromHex("8ea2b7ca516745bfeafc49904b496089");
  AES aes;
  // The key is passed as a fixed-extent span over the bytes parsed from the 64 hex digits.
  aes.KeySchedule(std::span<const uint8_t, AES::kKeySize>(key.data(), AES::kKeySize));

  std::array<uint8_t, 16> block;
  aes.EncryptBlock(plain.data(), block.data());
  EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.end()), cipher);
  aes.DecryptBlock(cipher.data(), block.data());
  EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.end()), plain);

  // Buffer calls are ECB: two equal blocks give two equal cipher blocks.
  std::vector<uint8_t> buffer = plain;
  buffer.insert(buffer.end(), plain.begin(), plain.end());
  ASSERT_TRUE(aes.Encrypt(buffer));
  EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 16), cipher);
  EXPECT_EQ(std::vector<uint8_t>(buffer.begin() + 16, buffer.end()), cipher);
  // Decrypting the buffer must undo both blocks; the second half is compared with the plain block.
  ASSERT_TRUE(aes.Decrypt(buffer));
  EXPECT_EQ(std::vector<uint8_t>(buffer.begin() + 16, buffer.end()), plain);

  // Seventeen bytes are one whole block plus one byte, so Encrypt must return false and leave
  // every byte at 0x5a.
  std::vector<uint8_t> partial(17, 0x5a);
  EXPECT_FALSE(aes.Encrypt(partial));
  EXPECT_EQ(partial, std::vector<uint8_t>(17, 0x5a));
}

// Three routes to the key must encrypt the same block alike: the default constructor, a key
// schedule over the first AES::kKeySize bytes of the text, and the no-argument KeySchedule called
// after another key was set. The last shows that it restores the project key rather than keeping
// the previous one.
TEST(AES, DefaultKeyIsTheProjectKey) {
  const std::string text = "Zwxxf Lohkrr Uhohnmx Mkgscshsve Xr.crk.";
  AES fixed;
  AES chosen;
  chosen.KeySchedule(std::span<const uint8_t, AES::kKeySize>(
      reinterpret_cast<const uint8_t*>(text.data()), AES::kKeySize));
  AES reset;
  reset.KeySchedule(
      std::span<const uint8_t, AES::kKeySize>(FromHex(std::string(64, '0')).data(), AES::kKeySize));
  reset.KeySchedule();
  const auto plain = FromHex("00112233445566778899aabbccddeeff");
  std::array<uint8_t, 16> a, b, c;
  fixed.EncryptBlock(plain.data(), a.data());
  chosen.EncryptBlock(plain.data(), b.data());
  reset.EncryptBlock(plain.data(), c.data());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
}

// Hex length is 32 digits per 16-byte block. Zero bytes give no digits, 8 to 16 bytes give one
// block and 17 bytes give two. A 2000-byte password is cut to 1023 bytes, which fills 64 blocks,
// or 2048 digits. A full 16 bytes stays one block, so no extra padding block is added.
TEST(PasswordCipher, RoundTripsAndHexLength) {
  struct Case {
    size_t length;
    size_t hex_digits;
    size_t kept;  // bytes that survive the round trip
  };
  const Case cases[] = {
      {0, 0, 0},    {8, 32, 8},         {15, 32, 15},       {16, 32, 16},
      {17, 64, 17}, {1023, 2048, 1023}, {2000, 2048, 1023},
  };
  for (const Case& c : cases) {
    std::string password;
    // Characters run from '!' over 90 values, so none is zero, which would end the decrypted
    // password early.
    for (size_t i = 0; i < c.length; ++i)
      password += static_cast<char>('!' + i % 90);
    const std::string hex = EncryptPassword(password);
    EXPECT_EQ(hex.size(), c.hex_digits) << c.length;
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << c.length;
    EXPECT_EQ(DecryptPassword(hex), password.substr(0, c.kept)) << c.length;
  }
}

// The whole expected cipher text is built by hand, so both the padding value and the key are
// checked at once.
TEST(PasswordCipher, PadsShortPasswordsWithTheirPaddingLength) {
  // 8 bytes and 8 padding bytes of value 8 make one block.
  std::vector<uint8_t> block = {'p', 'a', 's', 's', 'w', 'o', 'r', 'd', 8, 8, 8, 8, 8, 8, 8, 8};
  EXPECT_EQ(EncryptPassword("password"), ProjectCipherText(block));
}

// Decryption accepts lower-case hex even though encryption writes upper case.
TEST(PasswordCipher, ReadsLowerCaseDigits) {
  std::string hex = EncryptPassword("Secret-1");
  for (char& c : hex)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(DecryptPassword(hex), "Secret-1");
}

// Each malformed value must give the empty password and print nothing; 2050 digits is more than
// the 2048 that a 1023-byte password produces.
TEST(PasswordCipher, RefusesValuesItNeverWrites) {
  const std::string good = EncryptPassword("abc");
  const std::string cases[] = {
      good.substr(0, 31),         // odd number of digits
      "zz" + good.substr(2),      // not hexadecimal
      good.substr(0, 30) + "0G",  // bad digit at the end
      good.substr(0, 16) + " " + good.substr(17),
      std::string(2050, 'A'),  // longer than any password
  };
  for (const std::string& hex : cases) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(DecryptPassword(hex), "") << hex;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << hex;
  }
}

// Whether the value is one block or two, a last byte above 16 must be kept as data and nothing is
// printed.
TEST(PasswordCipher, LastByteAboveSixteenIsNotPadding) {
  // One block: values above 16 reach past its start. Two blocks: values up
  // to 22 would fit, and were once taken as padding.
  for (size_t length : {16, 32}) {
    for (int last : {17, 20, 22, 23, 200, 255}) {
      // Every byte but the last is 'k', so only the last byte could be read as a padding length,
      // and no zero cuts the value short.
      std::string expected(length, 'k');
      expected.back() = static_cast<char>(last);
      std::vector<uint8_t> plain(expected.begin(), expected.end());
      ::testing::internal::CaptureStdout();
      EXPECT_EQ(DecryptPassword(ProjectCipherText(plain)), expected) << length << " " << last;
      EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << length << " " << last;
    }
  }
}

// Valid padding is stripped silently, and a block of sixteen 16s strips to nothing silently. A run
// that disagrees with its last byte prints "remove padding failed!" and yields the empty password.
TEST(PasswordCipher, WrongPaddingGivesTheEmptyPassword) {
  struct Case {
    std::vector<uint8_t> plain;
    std::string password;
    std::string printed;
  };
  std::vector<uint8_t> whole_block(16, 16);
  std::vector<uint8_t> bad_whole_block(16, 16);
  // The last byte 16 asks for the whole block as padding, but the first byte is 'x'.
  bad_whole_block[0] = 'x';
  std::vector<uint8_t> bad(16, 'a');
  // The last byte 3 asks for three bytes of value 3, but the middle one is 4.
  bad[13] = 3;
  bad[14] = 4;  // breaks the run of three 3s
  bad[15] = 3;
  std::vector<uint8_t> good(16, 'a');
  // Two bytes of value 2 are valid padding, leaving 14 'a' characters.
  good[14] = 2;
  good[15] = 2;
  const Case cases[] = {
      {good, std::string(14, 'a'), ""},
      {whole_block, "", ""},
      {bad, "", "remove padding failed!\n"},
      {bad_whole_block, "", "remove padding failed!\n"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(DecryptPassword(ProjectCipherText(c.plain)), c.password);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
  }
}

TEST(PasswordCipher, StopsAtTheFirstZeroAndReadsShortValues) {
  std::vector<uint8_t> block = {'a', 'b', 0,   'c', 'd', 'e', 'f', 'g',
                                'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o'};
  // The last byte 'o' is above 16, so no padding is removed; only the zero ends the password,
  // after "ab".
  EXPECT_EQ(DecryptPassword(ProjectCipherText(block)), "ab");
  // A value shorter than a block is decrypted with zeros after it; it is
  // not what the program writes, but must read safely.
  const std::string short_value = EncryptPassword("abc").substr(0, 16);
  (void)DecryptPassword(short_value);
}

}  // namespace
}  // namespace rivo
