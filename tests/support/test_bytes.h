#pragma once
// Byte strings written out by hand in tests, and their hex text.
//
//   const std::string rec = Bytes({0x01, 0, 0, 0, 0x08, 0, 'a', 'b'});
//   EXPECT_EQ(Hex(out.Bytes()), "0100000008006162");
#include <initializer_list>
#include <string>
#include <string_view>

// Each value becomes one byte (its low eight bits).
std::string Bytes(std::initializer_list<int> values);

// Upper-case hex digits, two a byte, without separators.
std::string Hex(std::string_view bytes);
