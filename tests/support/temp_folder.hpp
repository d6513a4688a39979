#pragma once
// A fresh folder for one test, removed afterwards, with helpers to write game files.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace marrowick::testing {

// The name of the first entry of a folder as UTF-8 bytes (as it is on the disk).
inline std::string firstEntryName(const std::filesystem::path& folder) {
    const std::u8string name =
        std::filesystem::directory_iterator(folder)->path().filename().u8string();
    return {name.begin(), name.end()};
}

class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("marrowick-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes raw bytes to a path relative to the folder ("/" separated, UTF-8), creating
    // folders.
    std::filesystem::path write(const std::string& relative, const std::string& bytes) const {
        auto file = path_ / std::filesystem::path(std::u8string(relative.begin(), relative.end()));
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // Writes lines each ended by CR LF.
    std::filesystem::path writeLines(const std::string& relative,
                                     const std::vector<std::string>& lines) const {
        std::string bytes;
        for (const auto& l : lines) bytes += l + "\r\n";
        return write(relative, bytes);
    }

    std::string read(const std::string& relative) const {
        std::ifstream in(
            path_ / std::filesystem::path(std::u8string(relative.begin(), relative.end())),
            std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path path_;
};

}  // namespace marrowick::testing
