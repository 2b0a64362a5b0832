#pragma once

// An open history store: its schema, its configuration and the connection that its contexts
// share. Creating one opens the store: only a missing or empty file or a history store, never
// through a link at the file (the folders above it may be links); a writable one is set up when
// new and brought up to date when of an earlier version, a read-only empty one reads as empty.

#include <memory>

#include "VentaroStorage/ModelConfiguration.h"
#include "VentaroStorage/Schema.h"

namespace ventaro {

class ModelContext;
class SqliteConnection;

class ModelContainer {
public:
    // Throws DatabaseError with the reason when the store cannot be opened.
    ModelContainer(Schema schema, ModelConfiguration configuration);
    ~ModelContainer();
    ModelContainer(ModelContainer&&) noexcept;
    ModelContainer& operator=(ModelContainer&&) noexcept;

    const Schema& schema() const { return schema_; }
    const ModelConfiguration& configuration() const { return configuration_; }

    // The context that the app's screens share.
    ModelContext& mainContext() { return *mainContext_; }

private:
    friend class ModelContext;

    Schema schema_;
    ModelConfiguration configuration_;
    std::shared_ptr<SqliteConnection> connection_;
    std::unique_ptr<ModelContext> mainContext_;
};

}  // namespace ventaro
