#pragma once
// A throw-away content folder for one test: files written into it, Texts and Resources pointed at it, and
// everything put back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Random.h"
#include "engine/SingleInstance.h"
#include "texts/Resources.h"
#include "texts/Texts.h"

class TempContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGlobals();
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("holdline-texts-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
        Resources::SetFolder(folder.string());
    }

    void TearDown() override {
        ResetGlobals();
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& fileName, const std::string& text) {
        std::ofstream(folder / fileName, std::ios::binary) << text;
    }

    // A complete set of resources; tests overwrite the ones they are about.
    void WriteDefaults() {
        Write("texts_en.json", R"({"game_over":"Game over","score":"Score","close":"Close"})");
        Write("texts_de.json", R"({"game_over":"Spiel vorbei","score":"Punkte"})");
        Write("words_en.txt", "SUN\nMOON\nSTAR\n");
        Write("words_de.txt", "SONNE\nMOND\n");
        Write("tips.json", R"({"EN":["Hold to move"],"DE":["Halten zum Bewegen"],"IT":["Tieni premuto"]})");
    }

    std::filesystem::path folder;
};
