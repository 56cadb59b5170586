#pragma once
// The simulator command's files and arguments. On disk a scale's file is one
// binary file of its records concatenated in key order (each record with its
// own key and length head), named "file-XX.bin" with XX the file number in
// upper-case hexadecimal ("file-25.bin" for the PLU file); the saved files of
// scale N lie in the folder "scale-N" of the save folder.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/scale-simulator/scale_simulator.h"

std::string ScaleFileName(std::uint8_t file);
std::string ScaleFolderName(int scaleNumber);
// Replaces the file's records with those of path; raises on a missing or broken file.
void LoadScaleFileFrom(ScaleSimulator& scale, std::uint8_t file, const std::string& path);
// Writes every file that holds records into folder (created when missing)
// and removes the saved copy of every file that is now empty.
void SaveScaleFiles(const ScaleSimulator& scale, const std::string& folder);

struct SimulatorLoad {
    int scale = 0;
    std::uint8_t file = 0;
    std::string path;
};

struct SimulatorOptions {
    std::vector<int> scales;
    std::vector<SimulatorLoad> loads;
    std::string saveDir; // empty: nothing is saved
};

// --scale N (1 to 254, repeatable), --load N:FILE:path (FILE decimal or
// 0x-hexadecimal, N one of the scales), --save-dir DIR. Raises Exception
// with the reason and the usage text.
SimulatorOptions ParseSimulatorArguments(const std::vector<std::string>& args);
extern const char* const SimulatorUsage;
