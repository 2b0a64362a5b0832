/*
 * Joins the prefix and the exception's text, both read as UTF-8.
 */
#include "Pneumora/App/HistoryWrites.h"

namespace ventaro::HistoryWrites {

QString failure(const char* prefix, const std::exception& error) {
    return QString::fromUtf8(prefix) + QString::fromUtf8(error.what());
}

}  // namespace ventaro::HistoryWrites
