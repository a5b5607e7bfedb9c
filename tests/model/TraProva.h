#pragma once
// Helpers of the file tests: lines of a CR LF text and back, a scratch folder per test, and
// work run in a child process.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// How a child process ended, and what its work returned (nothing from a child killed half way).
struct Figlio {
    std::string esito;
    int stato = 0;  // as waitpid gives it
};

// Runs `fai` in a child process, so that what it changes of the process (user, umask,
// limits, signals) or a signal that kills it leaves the tests alone.
inline Figlio InUnFiglio(const std::function<std::string()>& fai) {
    int tubo[2];
    if (::pipe(tubo) != 0) return {"pipe", -1};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        const std::string r = fai();
        const bool scritto = ::write(tubo[1], r.data(), r.size()) == static_cast<ssize_t>(r.size());
        ::_exit(scritto ? 0 : 3);
    }
    ::close(tubo[1]);
    Figlio f;
    char buf[512];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) f.esito.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    ::waitpid(pid, &f.stato, 0);
    return f;
}

}  // namespace miradux::prova
