#pragma once
// Stored passwords: PBKDF2-HMAC-SHA256 with a random salt, kept as
// "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
#include <string>
#include <string_view>

inline constexpr int PasswordHashIterations = 100000;

std::string HashPassword(std::string_view Password, int Iterations = PasswordHashIterations);
// True when Stored has the form above (with sound numbers and lengths).
bool IsPasswordHash(std::string_view Stored);
// Compares in constant time; false for a Stored that is not a hash.
bool VerifyPassword(std::string_view Password, std::string_view Stored);
