/*
 * Moves values between C++ types and SQLite columns, with a bind and a read overload for each
 * type. The pairs must stay mirror images, since a changed byte form would make existing stores
 * unreadable. Each read checks the column's type, and for packed numbers the blob's length, before
 * it assigns, so a false result leaves the caller's value as it was.
 */
#include "VentaroStorage/StoredColumn.h"

#include <array>
#include <bit>
#include <cmath>

namespace ventaro::storedColumn {

namespace {
using Type = SqliteStatement::ColumnType;

constexpr std::size_t doubleSize = sizeof(double);

// Shifting fixes the byte order whatever the machine's own is: 1.0 has the bits 0x3FF0000000000000
// and is written as six zero bytes, then F0, 3F.
void appendLittleEndian(Bytes& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < doubleSize; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

double readLittleEndian(const std::uint8_t* bytes) {
    std::uint64_t bits = 0;
    // Each byte is widened before the shift, because shifting a promoted int by 32 or more is
    // undefined. The caller must supply eight readable bytes.
    for (std::size_t i = 0; i < doubleSize; ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
    return std::bit_cast<double>(bits);
}
}  // namespace

void bind(SqliteStatement& statement, int index, Date value) {
    bind(statement, index, value.secondsSinceReference);
}

void bind(SqliteStatement& statement, int index, double value) {
    if (std::isnan(value)) {
        Bytes bits;
        appendLittleEndian(bits, value);
        // SQLITE_STATIC needs the bytes until the step; a NaN's bytes are copied instead.
        statement.bindBlobCopy(index, bits);
        return;
    }
    statement.bindDouble(index, value);
}

void bind(SqliteStatement& statement, int index, std::int64_t value) {
    statement.bindInt64(index, value);
}

void bind(SqliteStatement& statement, int index, const std::string& value) {
    statement.bindText(index, value);
}

// The caller's own bytes are bound here, so they must outlive the step, as the note on
// SQLITE_STATIC above says.
void bind(SqliteStatement& statement, int index, const Bytes& value) {
    statement.bindBlob(index, value);
}

void bind(SqliteStatement& statement, int index, const std::vector<double>& value) {
    Bytes bytes;
    bytes.reserve(value.size() * doubleSize);
    for (double element : value) appendLittleEndian(bytes, element);
    // The packed bytes are local and gone on return, hence the copy. NaN elements need no special
    // case, as their bits are stored like any others.
    statement.bindBlobCopy(index, bytes);
}

bool read(const SqliteStatement& statement, int column, Date& value) {
    return read(statement, column, value.secondsSinceReference);
}

bool read(const SqliteStatement& statement, int column, double& value) {
    switch (statement.columnType(column)) {
        case Type::real:
            value = statement.columnDouble(column);
            return true;
        case Type::integer:
            // Integers beyond 2^53 in magnitude may be rounded by this conversion.
            value = static_cast<double>(statement.columnInt64(column));
            return true;
        case Type::blob: {
            const auto bytes = statement.columnBlob(column);
            if (bytes.size() != doubleSize) return false;
            value = readLittleEndian(bytes.data());
            return true;
        }
        default:
            return false;
    }
}

bool read(const SqliteStatement& statement, int column, std::int64_t& value) {
    // A real is refused even when it is whole, such as 3.0.
    if (statement.columnType(column) != Type::integer) return false;
    value = statement.columnInt64(column);
    return true;
}

bool read(const SqliteStatement& statement, int column, std::string& value) {
    if (statement.columnType(column) != Type::text) return false;
    value = statement.columnText(column);
    return true;
}

bool read(const SqliteStatement& statement, int column, Bytes& value) {
    if (statement.columnType(column) != Type::blob) return false;
    const auto bytes = statement.columnBlob(column);
    // SQLite's column memory lasts only until the statement moves on, so the bytes are copied out.
    value.assign(bytes.begin(), bytes.end());
    return true;
}

bool read(const SqliteStatement& statement, int column, std::vector<double>& value) {
    if (statement.columnType(column) != Type::blob) return false;
    const auto bytes = statement.columnBlob(column);
    // 24 bytes give three numbers, 20 bytes are refused, and an empty blob gives an empty list.
    if (bytes.size() % doubleSize != 0) return false;
    value.clear();
    value.reserve(bytes.size() / doubleSize);
    for (std::size_t offset = 0; offset < bytes.size(); offset += doubleSize)
        value.push_back(readLittleEndian(bytes.data() + offset));
    return true;
}

}  // namespace ventaro::storedColumn
