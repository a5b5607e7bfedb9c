#pragma once
// Helpers of the file tests: lines of a CR LF text and back, and a scratch folder per test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace miradux::prova {

inline std::vector<std::string> Righe(const std::string& s) {
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) r.push_back(l.substr(0, l.size() - 1));
    return r;
}

inline std::string Unisci(const std::vector<std::string>& righe) {
    std::string s;
    for (const auto& l : righe) s += l + "\r\n";
    return s;
}

inline void Scrivi(const std::filesystem::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary) << s;
}

// A fresh folder named after the running test, removed afterwards (write permission
// given back first, for the tests that take it away).
class CartellaProva : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("miradux-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

}  // namespace miradux::prova
