/*
 * Turns observed saves into saved(); the callback captures this, so the subscription is held as a
 * member.
 */
#include "Pneumora/App/HistoryStore.h"

namespace ventaro {

HistoryStore::HistoryStore(ModelContext& context, const Clock& clock, QObject* parent)
    : QObject(parent),
      context_(context),
      clock_(clock),
      saves_(ModelContext::observeSaves([this](const ModelContext&) { emit saved(); })) {}

}  // namespace ventaro
