/*
 * Ties a randomly named folder under the system's temporary directory to an object's lifetime, and
 * reads and writes whole files as binary.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace tagclean::testing {

TempFolder::TempFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    // The random name alone keeps concurrent tests apart, since create_directories accepts a
    // folder that already exists.
    path_ = std::filesystem::temp_directory_path() / ("tagclean-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Without the owner's rights on the folder, remove_all could not empty it.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::File(const std::string& name) const { return (path_ / name).string(); }

std::string ReadBytes(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link exists too.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace tagclean::testing
