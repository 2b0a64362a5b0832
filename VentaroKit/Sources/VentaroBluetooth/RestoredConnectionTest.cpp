/*
 * Checks the order of preference in pick with a table of candidate lists and the index expected
 * for each, where an absent index means that no peripheral is taken.
 */
#include "VentaroBluetooth/RestoredConnection.h"

#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using RestoredConnection::Candidate;
using State = PeripheralState;

TEST(RestoredConnection, PicksAConnectedTrainerThenAnyTrainerThenAnUnnamedPeripheral) {
    const Candidate unnamed{std::nullopt, State::connected};
    const Candidate other{"Heart Strap", State::connected};
    struct Case {
        std::vector<Candidate> candidates;
        std::optional<std::size_t> picked;
    };
    // In the first list index 2 wins, because a connected trainer goes before both the connecting
    // one at 1 and the connected but unnamed peripheral at 0.
    const std::vector<Case> cases = {
        {{unnamed, {"Ventaro Air 1", State::connecting}, {"Ventaro Pro 2", State::connected}}, 2},
        {{{"Ventaro Air 1", State::disconnected}, {"ventaro go", State::connecting}}, 0},
        {{unnamed, other}, 0},
        {{other, unnamed, {std::nullopt, State::disconnected}}, 1},
        {{other, {"Summit trainer", State::disconnected}}, 1},
        {{other}, std::nullopt},
        {{}, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(RestoredConnection::pick(cases[i].candidates), cases[i].picked) << "case " << i;
}

}  // namespace
}  // namespace ventaro
