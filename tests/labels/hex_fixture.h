#pragma once
// Byte fixtures of the labels tests, typed as hexadecimal in the data folder.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/golden_file.h"

// Hexadecimal bytes separated by blanks; '#' starts a comment.
inline std::string ReadHexFixture(const std::string& name)
{
    std::ifstream in(TestDataPath(name));
    EXPECT_TRUE(in) << TestDataPath(name);
    std::string bytes, line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        while (words >> word)
            bytes += static_cast<char>(std::stoi(word, nullptr, 16));
    }
    return bytes;
}

// The block of a new label without texts: 518 bytes worked out by hand.
inline std::string NewLabelFixture() { return ReadHexFixture("new_label.hex"); }
