#include "VentaroStorage/StorageTestSupport.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "VentaroStorage/VentaroStorage.h"

namespace ventaro::test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ventaro-storage-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ModelContainer openStore(const std::filesystem::path& file, bool readOnly) {
    ModelConfiguration configuration;
    configuration.allowsSave = !readOnly;
    configuration.url = file;
    return ModelContainer(VentaroStorage::schema(), configuration);
}

}  // namespace ventaro::test
