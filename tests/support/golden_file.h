#pragma once
// Golden files in the tests folder's data directory ($SCALEMGR_TEST_DATA):
// bytes are compared with the stored file; with SCALEMGR_REGENERATE_GOLDEN=1
// the file is written instead (review the diff before committing it).
#include <string>
#include <string_view>

#include <gtest/gtest.h>

std::string TestDataPath(std::string_view name);
::testing::AssertionResult MatchesGolden(std::string_view name, std::string_view bytes);
