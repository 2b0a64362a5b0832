#pragma once

// The database writes of one record type, reached without knowing the type: what a context needs
// to save the records it tracks.

#include <cstdint>
#include <string_view>

namespace ventaro {

class ModelBase;
class SqliteConnection;

struct EntityOperations {
    std::string_view entityName;
    std::int64_t (*insert)(SqliteConnection& connection, const ModelBase& model);  // gives the new row
    void (*update)(SqliteConnection& connection, const ModelBase& model, std::int64_t rowID);
    void (*remove)(SqliteConnection& connection, std::int64_t rowID);
};

}  // namespace ventaro
