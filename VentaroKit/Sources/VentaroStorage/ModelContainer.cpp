#include "VentaroStorage/ModelContainer.h"

#include <system_error>

#include <fmt/format.h>

#include "VentaroStorage/DatabaseError.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/SqliteConnection.h"
#include "VentaroStorage/StoreFile.h"
#include "VentaroStorage/StoreLayout.h"

namespace ventaro {

namespace {
std::shared_ptr<SqliteConnection> open(const ModelConfiguration& configuration) {
    using Mode = SqliteConnection::Mode;
    if (configuration.isStoredInMemoryOnly)
        return std::make_shared<SqliteConnection>(configuration.url, Mode::inMemory, configuration.lockWait);
    if (!configuration.allowsSave) {
        // An empty file is a store no one has set up yet: it holds no history. SQLite cannot make
        // the tables in it read-only, so the reader gets an empty store of its own instead.
        if (storeFile::requireHistoryStoreOrEmpty(configuration.url) == storeFile::Content::empty)
            return std::make_shared<SqliteConnection>(configuration.url, Mode::inMemory, configuration.lockWait);
        return std::make_shared<SqliteConnection>(configuration.url, Mode::readOnly, configuration.lockWait);
    }

    const auto folder = configuration.url.parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) throw DatabaseError(fmt::format("{} ({})", error.message(), folder.string()));
    storeFile::requireHistoryStoreOrEmpty(configuration.url);
    auto connection = std::make_shared<SqliteConnection>(configuration.url, Mode::readWrite, configuration.lockWait);
    // Takes effect only when the file is new. A session trace (tens of kilobytes) then spans a
    // few pages instead of a long chain of small ones, which makes saving and reading history
    // several times faster.
    connection->execute("PRAGMA page_size = 65536");
    return connection;
}
}  // namespace

ModelContainer::ModelContainer(Schema schema, ModelConfiguration configuration)
    : schema_(std::move(schema)),
      configuration_(std::move(configuration)),
      connection_(open(configuration_)) {
    storeLayout::prepare(*connection_, schema_);
    // Write-ahead logging lets another process read while this one writes. Switched on only once
    // the file is known to be a history database, so that another program's file stays as it was.
    if (connection_->mode() == SqliteConnection::Mode::readWrite) connection_->execute("PRAGMA journal_mode = WAL");
    mainContext_ = std::make_unique<ModelContext>(*this);
}

ModelContainer::~ModelContainer() = default;
ModelContainer::ModelContainer(ModelContainer&&) noexcept = default;
ModelContainer& ModelContainer::operator=(ModelContainer&&) noexcept = default;

}  // namespace ventaro
