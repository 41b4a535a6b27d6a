// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Description files of the shapes the load is measured on, written into a track folder of a
// temporary folder that goes away with the object.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace trackloom::bench {

constexpr std::size_t megabyte = 1000 * 1000;

// Lines as track files hold them: labels, tab runs, numbers, a comment on one line in three.
inline std::string ordinaryLines(std::size_t size) {
    static const char* const labels[] = {"FARCLIP",     "FOGSTART",  "VERTFOGEND", "WORLDRGBPER",
                                         "MODELRGBPER", "STARTGRID", "SKYBOX",     "CRANES"};
    static const char* const values[] = {"6500", "-20.5", "12 18 40", "35", "4 2", "nightclouds"};
    static const char* const tabs[] = {"\t", "\t\t", "\t\t\t"};
    std::string bytes;
    bytes.reserve(size + 100);
    for (std::size_t i = 0; bytes.size() < size; ++i) {
        bytes += labels[i % 8];
        bytes += std::to_string(i % 1000);
        bytes += tabs[i % 3];
        bytes += values[i % 6];
        bytes += i % 3 == 0 ? "\t\t; how far the docks show\r\n" : "\r\n";
    }
    return bytes;
}

inline std::string repeatedTo(const std::string& line, std::size_t size) {
    std::string bytes;
    bytes.reserve(size + line.size());
    while (bytes.size() < size) {
        bytes += line;
    }
    return bytes;
}

// The shortest labelled lines a file holds in numbers.
inline std::string shortLines(std::size_t size) {
    return repeatedTo("L12 3\r\n", size);
}

inline std::string blankLines(std::size_t size) {
    return repeatedTo("\r\n", size);
}

inline std::string singleLine(std::size_t size) {
    return "NAME " + std::string(size - 5, 'v');
}

class GeneratedTrack {
  public:
    explicit GeneratedTrack(const std::string& bytes) : size_(bytes.size()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tl-bench-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directory(folder());
        std::ofstream(infPath(), std::ios::binary) << bytes;
    }
    GeneratedTrack(const GeneratedTrack&) = delete;
    GeneratedTrack& operator=(const GeneratedTrack&) = delete;
    ~GeneratedTrack() { std::filesystem::remove_all(root_); }

    std::string folder() const { return (root_ / "Big").string(); }
    std::string infPath() const { return (root_ / "Big" / "Big.inf").string(); }
    std::size_t size() const { return size_; }

  private:
    std::filesystem::path root_;
    std::size_t size_;
};

} // namespace trackloom::bench
