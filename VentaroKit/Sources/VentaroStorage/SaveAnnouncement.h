#pragma once

// Saves of a background context reach the screens through the application's main thread.

#include <memory>

namespace ventaro {

class ModelContext;

// Tells the save observers on the main thread that the context saved; callable from any thread.
// The context is kept (and let go) there.
void announceSaveOnMainThread(std::shared_ptr<const ModelContext> context);

}  // namespace ventaro
