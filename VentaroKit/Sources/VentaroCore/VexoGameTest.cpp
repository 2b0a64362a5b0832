/*
 * Plays games step by step and checks the ship, the spawns, the collisions and the end of a game.
 * The collision tests search for a seed whose first spawns fit, replay that seed until the entity
 * appears, put the ship in place in one step and hold it there while the field scrolls. This works
 * because a seed fixes the spawn sequence whatever the ship does: only spawning draws random
 * numbers. A change in the order or number of draws therefore breaks the pinned game and may move
 * the searches to other seeds.
 */
#include "VentaroCore/VexoGame.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using Config = VexoGame::Config;
using Entity = VexoGame::Entity;
using Event = VexoGame::Event;
using Kind = VexoGame::Kind;

constexpr std::int64_t quiet = 1000;  // steps before the first spawn in the collision tests

// Moves one step at most 1000 units with the power as the move, and spawns its first entity on
// step 1000 and the next one a thousand steps or more later.
Config steerable() {
    Config config;
    config.maxStep = 1000;
    config.powerGain = 1;
    config.spawnInterval = quiet;
    return config;
}

// One step that puts the ship at y (steerable configuration).
void steerTo(VexoGame& game, double y) {
    // y grows downward, so a positive difference means moving up, which takes positive flow. The
    // target must lie within the ship's range, or the step clamps it.
    const double d = game.playerY() - y;
    game.step(d > 0 ? 1 : -1, std::fabs(d));
}

// Steps with flow but no power keep the ship where it is, until `done` or a limit.
void holdUntil(VexoGame& game, const std::function<bool()>& done, int limit = 1000) {
    // Any flow other than zero bypasses the drift to the middle, and zero power makes the move
    // itself zero.
    for (int i = 0; i < limit && !done() && !game.isOver(); ++i) game.step(1, 0);
}

void stepStill(VexoGame& game, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) game.step(0, 0);
}

// The first seed whose game, run without flow, spawns entities that satisfy `wanted`.
std::uint64_t seedWhere(const Config& config, std::size_t spawns,
                        const std::function<bool(const std::vector<Entity>&)>& wanted) {
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
        VexoGame game(config, seed);
        std::vector<Entity> spawned;
        // The game must survive until its last wanted spawn, because a finished game no longer
        // steps and its nextID stands still.
        while (spawned.size() < spawns) {
            const std::int64_t before = game.nextID();
            game.step(0, 0);
            // A step inserts at most one entity, at the back and after the others have moved, so
            // this copy holds its starting position.
            if (game.nextID() != before) spawned.push_back(game.entities().back());
        }
        if (wanted(spawned)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// Returns a copy, as the next step replaces the game's entity list and would leave a reference
// dangling.
std::optional<Entity> entity(const VexoGame& game, std::int64_t id) {
    for (const Entity& e : game.entities())
        if (e.id == id) return e;
    return std::nullopt;
}

TEST(VexoGame, ANewGameWaitsInTheMiddle) {
    const VexoGame game(Config{}, 7);
    EXPECT_EQ(game.config(), Config{});
    EXPECT_EQ(game.playerY(), 200);
    EXPECT_EQ(game.health(), 100);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.steps(), 0);
    EXPECT_TRUE(game.entities().empty());
    EXPECT_TRUE(game.events().empty());
    EXPECT_FALSE(game.isOver());
    // The first wait is the plain interval; the random part is added only from the first spawn on.
    EXPECT_EQ(game.untilSpawn(), 30);
    EXPECT_EQ(game.nextID(), 0);
    EXPECT_EQ(game.rng().state, 7u);
    EXPECT_EQ(game.level(), 1);
    EXPECT_EQ(game.speed(), 1);
    EXPECT_EQ(game.seconds(), 0);
}

TEST(VexoGame, WithoutFlowTheShipDriftsToTheEdgeOfTheDeadZone) {
    VexoGame game(steerable(), 1);
    stepStill(game, 20);
    EXPECT_EQ(game.playerY(), 200);

    struct Case {
        double from;
        double rest;
    };
    // From 300 the ship moves 2 a step and stops at 202 after 49 steps, since only a y above 202
    // drifts. From 203 a single step leads to 201, inside the dead zone.
    for (const Case& c : std::vector<Case>{{300, 202}, {203, 201}, {201, 201}, {100, 198}, {197, 199}}) {
        SCOPED_TRACE(c.from);
        VexoGame drifting(steerable(), 1);
        steerTo(drifting, c.from);
        ASSERT_EQ(drifting.playerY(), c.from);
        drifting.step(0, 0);
        if (c.from != c.rest) {
            EXPECT_EQ(drifting.playerY(), c.from > 200 ? c.from - 2 : c.from + 2);
        }
        stepStill(drifting, 60);
        EXPECT_EQ(drifting.playerY(), c.rest);
    }
}

TEST(VexoGame, FlowMovesTheShipByItsPowerUpToTheCap) {
    struct Case {
        double flow;
        double power;
        double move;  // upward
    };
    // With the default gain of 0.6, power 10 moves the ship by 6, and power 100 would move it by
    // 60 but is capped at 14. The sign of the power has no effect; the flow alone sets the
    // direction.
    for (const Case& c : std::vector<Case>{
             {1, 100, 14}, {1, 10, 6}, {1, -10, 6}, {0.01, 0, 0}, {-1, 100, -14}, {-1, 10, -6}}) {
        SCOPED_TRACE(c.power);
        VexoGame game(Config{}, 1);
        game.step(c.flow, c.power);
        EXPECT_EQ(game.playerY(), 200 - c.move);
    }

    VexoGame up(Config{}, 1);
    // Twenty steps of 14 would cover 280, more than the 184 between the middle and the limit. The
    // ship stops one radius from the edge, at 16 or 384.
    for (int i = 0; i < 20; ++i) up.step(1, 100);
    EXPECT_EQ(up.playerY(), 16);
    VexoGame down(Config{}, 1);
    for (int i = 0; i < 20; ++i) down.step(-1, 100);
    EXPECT_EQ(down.playerY(), 384);
}

TEST(VexoGame, LevelsSpeedUpTheField) {
    Config config;
    config.playerX = -1000;  // out of every entity's way
    VexoGame game(config, 3);
    stepStill(game, 599);
    EXPECT_EQ(game.level(), 1);
    EXPECT_EQ(game.seconds(), 29.95);
    ASSERT_FALSE(game.entities().empty());
    const Entity before = game.entities().back();
    game.step(0, 0);
    EXPECT_EQ(game.steps(), 600);
    EXPECT_EQ(game.level(), 2);
    EXPECT_EQ(game.speed(), 1.25);
    // The step count rises before the entities move, so step 600 already scrolls at the level 2
    // speed: 4 × 1.25 = 5.
    EXPECT_EQ(entity(game, before.id)->x, before.x - 5);
    EXPECT_EQ(game.score(), 600);
}

TEST(VexoGame, SpawnsFollowTheirIntervalsAndRanges) {
    Config config;
    config.playerX = -1000;
    VexoGame game(config, 11);
    // The countdown starts at 30 and spawns on reaching zero, so step 30 is the first that draws.
    stepStill(game, 29);
    EXPECT_TRUE(game.entities().empty());
    EXPECT_EQ(game.rng().state, 11u);  // steps without a spawn draw nothing
    game.step(0, 0);
    ASSERT_EQ(game.entities().size(), 1u);

    std::int64_t lastSpawn = 30;
    std::int64_t spawns = 1;
    while (game.steps() < 6000) {
        const std::int64_t before = game.nextID();
        game.step(0, 0);
        if (game.nextID() == before) continue;
        // A spawn at step 1300 has index 2 and sets the next interval to 30 - 6 = 24, plus 0 to 10
        // steps. From index 7 on the lower bound of 10 applies, as 30 - 21 is less.
        const std::int64_t k = lastSpawn / 600;  // the level index when the interval was drawn
        const std::int64_t interval = game.steps() - lastSpawn;
        EXPECT_GE(interval, std::max<std::int64_t>(30 - 3 * k, 10));
        EXPECT_LE(interval, std::max<std::int64_t>(30 - 3 * k, 10) + 10);
        lastSpawn = game.steps();
        ++spawns;
        const Entity& e = game.entities().back();
        EXPECT_EQ(e.id, spawns);
        if (e.kind == Kind::powerUp) {
            EXPECT_EQ(e.x, 820);
            EXPECT_EQ(e.size, 12);
            EXPECT_EQ(e.width, 24);
            EXPECT_GE(e.y, 40);
            EXPECT_LE(e.y, 360);
        } else {
            EXPECT_EQ(e.x, 840);
            EXPECT_GE(e.size, 30);
            // The upper size is 0.22 of the default height of 400.
            EXPECT_LE(e.size, 88);
            EXPECT_GE(e.width, 40);
            EXPECT_LE(e.width, 80);
            EXPECT_GE(e.y - e.size, 0);
            EXPECT_LE(e.y + e.size, 400);
        }
    }
    // Even with every interval at its longest, from 40 steps at level 1 down to 20 from level 8
    // on, 6000 steps hold more than 200 spawns.
    EXPECT_GT(spawns, 200);
}

TEST(VexoGame, AnEntityLeavesOnTheStepItsRightEdgePassesZero) {
    Config config;
    config.playerX = -1000;
    VexoGame game(config, 5);
    stepStill(game, 30);
    const Entity first = game.entities().front();
    // Step 330 is still level 1, so each move is 4. The widest rock needs 920 / 4 = 230 moves to
    // bring x plus width to zero, well within the limit.
    for (int i = 0; i < 300 && entity(game, first.id); ++i) {
        const double x = entity(game, first.id)->x;
        game.step(0, 0);
        EXPECT_EQ(entity(game, first.id).has_value(), x - 4 + first.width >= 0);
    }
    EXPECT_FALSE(entity(game, first.id));
}

// The ship held just below a rock that touches the top of the field.
TEST(VexoGame, ARockOnlyTouchingTheShipIsNoHit) {
    const Config config = steerable();
    // A rock whose touching position the ship reaches exactly, from the middle in one step.
    const auto reachable = [](double y) { return 200 - (200 - y) == y; };
    const std::uint64_t seed = seedWhere(config, 1, [&](const std::vector<Entity>& e) {
        const double touching = e[0].y + e[0].size + 16;
        // Rounding must not blur the contact: the distance has to be exactly 16, and both target
        // positions must be reached without error. Seeds that miss this are passed over.
        return e[0].kind == Kind::obstacle && e[0].y == e[0].size && touching - (e[0].y + e[0].size) == 16 &&
               reachable(touching) && reachable(touching - 0.5);
    });
    // At gap 0 the squared distance is 256, which is not below 16 × 16, so there is no hit. Half a
    // unit closer it is 240.25 and the rock hits.
    for (double gap : {0.0, -0.5}) {
        SCOPED_TRACE(gap);
        VexoGame game(config, seed);
        stepStill(game, quiet);
        const Entity rock = game.entities().front();
        const double touching = rock.y + rock.size + config.playerRadius;
        steerTo(game, touching + gap);
        ASSERT_EQ(game.playerY(), touching + gap);
        // Ends on a hit or once the rock has left, so the case without a hit covers the rock's
        // whole passage.
        holdUntil(game, [&] { return !entity(game, rock.id) || game.hits() > 0; });
        EXPECT_EQ(game.hits(), gap < 0 ? 1 : 0);
        EXPECT_EQ(game.health(), gap < 0 ? 90 : 100);
    }
}

TEST(VexoGame, ARockHitPushesTheShipAwayFromItsCentre) {
    const Config config = steerable();
    const std::uint64_t seed = seedWhere(config, 1, [](const std::vector<Entity>& e) {
        return e[0].kind == Kind::obstacle && e[0].y == e[0].size;
    });
    // One unit to either side of the centre still lies well inside the rock, whose half height is
    // at least 30, so only the side decides the push.
    for (double offset : {1.0, -1.0}) {
        SCOPED_TRACE(offset);
        VexoGame game(config, seed);
        stepStill(game, quiet);
        const Entity rock = game.entities().front();
        steerTo(game, rock.y + offset);
        // Read back from the game, as the ship may land a rounding error away from the requested
        // y.
        const double before = game.playerY();
        holdUntil(game, [&] { return game.hits() > 0; });
        ASSERT_EQ(game.hits(), 1);
        EXPECT_EQ(game.events(), std::vector<Event>{Event::hit});
        // A rock is removed by its hit, so it cannot cost health again on the next step.
        EXPECT_FALSE(entity(game, rock.id));
        // Below the centre (larger y) down; above it up, here as far as the top allows.
        EXPECT_EQ(game.playerY(), offset > 0 ? before + 30 : std::max(before - 30, 16.0));
        game.step(1, 0);
        EXPECT_TRUE(game.events().empty());
    }
}

TEST(VexoGame, TheGameEndsWhenHealthReachesZero) {
    Config config = steerable();
    // One hit takes all the health, so the first rock ends the game.
    config.obstacleDamage = 100;
    const std::uint64_t seed =
        seedWhere(config, 1, [](const std::vector<Entity>& e) { return e[0].kind == Kind::obstacle; });
    VexoGame game(config, seed);
    stepStill(game, quiet);
    steerTo(game, game.entities().front().y);
    holdUntil(game, [&] { return game.hits() > 0; });
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(game.health(), 0);
    // The step that ends the game still scores, because the score rises before health is checked.
    EXPECT_EQ(game.score(), game.steps());

    const VexoGame over = game;
    game.step(-1, 50);
    game.step(0, 0);
    // Equality covers every field, including the generator and the spawn countdown, so it shows
    // that steps after the end change nothing.
    EXPECT_EQ(game, over);
    EXPECT_EQ(game.events(), std::vector<Event>{Event::hit});  // the last events stay
}

TEST(VexoGame, AnOrbRestoresHealthUpToAHundred) {
    Config config = steerable();
    // Leaves 95 after the hit, so an orb worth 10 would reach 105 and the cap has to act.
    config.obstacleDamage = 5;
    const std::uint64_t seed = seedWhere(config, 2, [](const std::vector<Entity>& e) {
        return e[0].kind == Kind::obstacle && e[1].kind == Kind::powerUp;
    });
    VexoGame game(config, seed);
    stepStill(game, quiet);
    steerTo(game, game.entities().front().y);
    holdUntil(game, [&] { return game.hits() > 0; });
    EXPECT_EQ(game.health(), 95);

    // The second spawn falls near step 2000, so the wait gets a higher limit than the default.
    holdUntil(
        game, [&] { return !game.entities().empty(); }, 2000);
    const Entity orb = game.entities().front();
    ASSERT_EQ(orb.kind, Kind::powerUp);
    steerTo(game, orb.y);
    holdUntil(game, [&] { return game.powerUps() > 0; });
    EXPECT_EQ(game.events(), std::vector<Event>{Event::powerUp});
    EXPECT_EQ(game.health(), 100);
    EXPECT_FALSE(entity(game, orb.id));
}

// A breath pattern: 3 s in, 3 s out, 1 s without flow, with changing power.
std::pair<double, double> sample(int i) {
    // At 20 steps a second, 140 steps make one 7 s cycle.
    const int c = i % 140;
    if (c < 60) return {1, 5 + c % 7};
    if (c < 120) return {-1, 4 + c % 5};
    return {0, 0};
}

TEST(VexoGame, ASeedAndItsSamplesGiveAPinnedGame) {
    VexoGame still(Config{}, 42);
    stepStill(still, 40);
    ASSERT_EQ(still.entities().size(), 1u);
    // Spawned on step 30 at x 820, the orb has moved ten times by 4 since, to 780.
    EXPECT_EQ(still.entities()[0], (Entity{1, Kind::powerUp, 780, 129.1523616816444, 12, 24}));
    EXPECT_EQ(still.untilSpawn(), 28);

    VexoGame game(Config{}, 42);
    VexoGame twin(Config{}, 42);
    int i = 0;
    for (; i < 1300 && !game.isOver(); ++i) {
        const auto [flow, power] = sample(i);
        game.step(flow, power);
        twin.step(flow, power);
        ASSERT_EQ(game, twin);
    }
    // The game must end by itself before the loop's limit of 1300.
    EXPECT_EQ(i, 885);
    EXPECT_EQ(game.steps(), 885);
    EXPECT_EQ(game.score(), 885);
    EXPECT_EQ(game.level(), 2);
    EXPECT_EQ(game.playerY(), 19.600000000000023);
    EXPECT_EQ(game.health(), 0);
    // Ten hits of 10 use up the 100 health exactly, as no orb was collected.
    EXPECT_EQ(game.hits(), 10);
    EXPECT_EQ(game.powerUps(), 0);
    EXPECT_EQ(game.nextID(), 26);
    EXPECT_EQ(game.untilSpawn(), 16);
    // Pins the generator too, so an extra or missing draw shows even where the entities happen to
    // match.
    EXPECT_EQ(game.rng().state, 0x32D23D5F21B27713ULL);
    // At level 2 entities move 5 a step: the last rock, at 785, has made 11 moves from 840. Rock
    // 25 touches the top, as its y equals its size; 23 and 26 touch the bottom.
    const std::vector<Entity> expected = {
        {23, Kind::obstacle, 320, 358.1286980236079, 41.87130197639209, 50.08047218886774},
        {24, Kind::obstacle, 470, 275.50650239709375, 87.62720709249734, 54.328181501230596},
        {25, Kind::obstacle, 650, 36.1829646294197, 36.1829646294197, 55.60909626925214},
        {26, Kind::obstacle, 785, 325.67546129636264, 74.32453870363739, 78.84693887924867},
    };
    EXPECT_EQ(game.entities(), expected);

    VexoGame other(Config{}, 43);
    for (int j = 0; j < 100; ++j) other.step(sample(j).first, sample(j).second);
    VexoGame same(Config{}, 42);
    for (int j = 0; j < 100; ++j) same.step(sample(j).first, sample(j).second);
    EXPECT_NE(other.entities(), same.entities());
}

TEST(VexoGame, AConfigurationOutOfBoundsIsRaisedToThem) {
    Config config;
    config.stepsPerLevel = 0;
    config.height = 100;  // rock sizes from 30 to 22 would be an inverted range
    config.playerX = -1000;
    VexoGame game(config, 9);
    EXPECT_EQ(game.config().stepsPerLevel, 1);
    EXPECT_EQ(game.config().height, VexoGame::minimumHeight);
    EXPECT_EQ(game.playerY(), VexoGame::minimumHeight / 2);
    EXPECT_EQ(game.level(), 1);

    game.step(0, 0);
    EXPECT_EQ(game.level(), 2);
    for (int i = 0; i < 2000; ++i) game.step(0, 0);
    // With one step per level, 2001 steps give index 2001 and level 2002.
    EXPECT_EQ(game.level(), 2002);
    EXPECT_GT(game.nextID(), 100);
    for (const Entity& e : game.entities()) {
        if (e.kind == Kind::powerUp) continue;
        EXPECT_GE(e.size, 30);
        // The largest size meets the smallest at this height, so rocks are about 30 units in half
        // height.
        EXPECT_LE(e.size, VexoGame::minimumHeight * 0.22);
    }

    Config validOne = Config{};
    validOne.stepsPerLevel = 1;
    validOne.height = 200;
    // Values on or above the bounds must come back unchanged.
    EXPECT_EQ(VexoGame(validOne, 1).config(), validOne);
}

}  // namespace
}  // namespace ventaro
