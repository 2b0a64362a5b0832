#pragma once

// What the intents are tested on: the screens' fixture, with the intents reading its store file
// (which they open themselves) and a copy of its settings as saved at each call.

#include <memory>

#include "Pneumora/App/ScreenModelFixture.h"
#include "Pneumora/Shortcuts/IntentHistory.h"

namespace ventaro::fixtures {

class IntentFixture : public ScreenModelFixture {
protected:
    IntentContext intents{clock, testing::berlin, [this] { return test::openStore(folder.path() / "history.store"); },
                          [this] { return std::make_unique<InMemoryDefaults>(defaults); }};
};

}  // namespace ventaro::fixtures
