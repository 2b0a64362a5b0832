/*
 * Checks the drawing data built for the health bar, the ship game and the pressure-tracking game,
 * plus the outline helpers, against hand-worked numbers. Each canvas is a plain value returned by
 * a static make(), so the tests compare rectangles, polygons, colour roles and spoken texts
 * without a window. The two fixtures hold the input state; a test changes that state and calls
 * make() again, and a canvas made earlier keeps its old values. Coordinates that come out of
 * divisions are compared with a tolerance.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VentaroUI/HealthBar.h"
#include "VentaroUI/Outline.h"
#include "VentaroUI/TrackingCanvas.h"
#include "VentaroUI/VexoGameCanvas.h"

namespace ventaro {
namespace {

using ::testing::IsEmpty;

// The size check is an ASSERT because the loop indexes actual by the length of expected. It leaves
// this helper on a mismatch but not the calling test, which runs on.
void expectNear(const QPolygonF& actual, const std::vector<QPointF>& expected) {
    ASSERT_EQ(actual.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[static_cast<qsizetype>(i)].x(), expected[i].x(), 1e-9) << "point " << i;
        EXPECT_NEAR(actual[static_cast<qsizetype>(i)].y(), expected[i].y(), 1e-9) << "point " << i;
    }
}

TEST(HealthBar, GreenAbove30AndReadAsAWholePercent) {
    struct Case {
        double health;
        double width;
        const char* role;
        const char* spoken;
    };
    // The fill follows the exact health while the spoken text is rounded: 99.5 gives 99.5 * 160 /
    // 100 = 159.2 of width but reads "100 percent". 30 and 30.5 pin the colour limit, with 30
    // itself still red.
    for (const Case& c : std::vector<Case>{{30, 48, "red", "30 percent"},
                                           {30.5, 48.8, "green", "31 percent"},
                                           {0, 0, "red", "0 percent"},
                                           {100, 160, "green", "100 percent"},
                                           {99.5, 159.2, "green", "100 percent"}}) {
        // Names the health in a failure message, since the five cases share the same expectations.
        SCOPED_TRACE(c.health);
        const HealthBar bar = HealthBar::make(c.health);
        EXPECT_NEAR(bar.fillWidth, c.width, 1e-9);
        EXPECT_EQ(bar.fillRole, c.role);
        EXPECT_EQ(bar.spokenValue, c.spoken);
    }
    // A value that is not finite returns the default bar before any text is made.
    EXPECT_EQ(HealthBar::make(NAN).spokenValue, "");
}

// A 400-pixel canvas draws the field at half size.
class VexoGameCanvasTest : public ::testing::Test {
protected:
    // The rock lies ahead of the ship and the orb sits at the ship's own x of 120, so the drawing
    // shows both but the spoken count differs. Steps of 4 fix the flame length and the star drift.
    VexoGameCanvas::Scene scene{.config = {},
                                .playerY = 100,
                                .steps = 4,
                                .entities = {{.id = 1, .kind = VexoGame::Kind::obstacle, .x = 300, .y = 200, .size = 40,
                                              .width = 60},
                                             {.id = 2, .kind = VexoGame::Kind::powerUp, .x = 120, .y = 80, .size = 12,
                                              .width = 24}},
                                .events = {VexoGame::Event::hit}};
};

TEST_F(VexoGameCanvasTest, DrawsRocksOrbsAndTheShipScaledByTheWidth) {
    const VexoGameCanvas canvas = VexoGameCanvas::make(scene, 400);
    EXPECT_EQ(canvas.scale, 0.5);
    ASSERT_EQ(canvas.rocks.size(), 1u);
    // The size is half the height and the width is the full width: the rock spans 270 to 330 by
    // 160 to 240 in the field, halved to 135, 80, 30 by 40.
    EXPECT_EQ(canvas.rocks[0], QRectF(135, 80, 30, 40));
    EXPECT_EQ(canvas.rockLineWidth(), 1.5);
    ASSERT_EQ(canvas.orbs.size(), 1u);
    // For an orb the size is the radius: 12 becomes 6 pixels around (60, 40), and the arms of its
    // cross reach half of that, 3 pixels.
    EXPECT_EQ(canvas.orbs[0].bounds, QRectF(54, 34, 12, 12));
    EXPECT_EQ(canvas.orbs[0].across, QLineF(57, 40, 63, 40));
    EXPECT_EQ(canvas.orbs[0].down, QLineF(60, 37, 60, 43));
    // Step 4: the flame's tip is 1.7 radii behind the ship.
    expectNear(canvas.flame, {{53.6, 46.8}, {46.4, 50}, {53.6, 53.2}});
    // The ship's centre is (60, 50) and its radius 8 pixels, so the nose at 69.6 is 1.2 radii
    // ahead. The first point is repeated to close the outline.
    expectNear(canvas.hull, {{69.6, 50}, {52, 42.8}, {55.2, 50}, {52, 57.2}, {69.6, 50}});
    EXPECT_EQ(canvas.hullRole, "red");
    EXPECT_FALSE(canvas.showsRing);
    EXPECT_EQ(canvas.spokenValue, "Ship high, 1 rock and 0 orbs ahead, hit");  // the orb at the ship is not ahead

    // The same scene with another event: a pick-up turns the hull cyan and adds a ring of two
    // radii, 16 pixels, around the centre.
    scene.events = {VexoGame::Event::powerUp};
    const VexoGameCanvas picked = VexoGameCanvas::make(scene, 400);
    EXPECT_EQ(picked.hullRole, "cyan");
    EXPECT_TRUE(picked.showsRing);
    EXPECT_EQ(picked.ring, QRectF(44, 34, 32, 32));

    // What the shapes draw has the same bounds.
    EXPECT_EQ(canvas.rockPaths()[0].boundingRect(), canvas.rocks[0]);
    EXPECT_NEAR(canvas.orbPaths()[0].boundingRect().width(), 12, 1e-9);
    EXPECT_EQ(canvas.orbMarks().size(), 2);
}

TEST_F(VexoGameCanvasTest, StarsDriftInThreeLayersAndWrap) {
    const VexoGameCanvas canvas = VexoGameCanvas::make(scene, 400);
    ASSERT_EQ(canvas.stars.size(), 40u);
    // 4 steps move this layer by 2 field units, and 798 at half scale is 399.
    EXPECT_EQ(canvas.stars[0], (VexoGameCanvas::Star{QRectF(399, 0, 1, 1), 0.3}));  // 0 − 2 wraps to 798
    EXPECT_EQ(canvas.stars[1], (VexoGameCanvas::Star{QRectF(46.5, 26.5, 1, 1), 0.5}));
    EXPECT_EQ(canvas.stars[2], (VexoGameCanvas::Star{QRectF(94, 53, 1, 1), 0.7}));
    EXPECT_EQ(canvas.starLayers().size(), 3);

    // A remainder in C++ keeps the sign of its dividend, so a wrap without a correction would put
    // stars left of zero. Large step counts check that x stays in 0 to below 400.
    for (const std::int64_t steps : {0LL, 1LL, 599LL, 1'000'003LL}) {
        scene.steps = steps;
        for (const VexoGameCanvas::Star& star : VexoGameCanvas::make(scene, 400).stars) {
            EXPECT_GE(star.bounds.x(), 0) << steps;
            EXPECT_LT(star.bounds.x(), 400) << steps;
        }
    }
}

TEST_F(VexoGameCanvasTest, TheShipIsHighInTheMiddleOrLow) {
    scene.entities.clear();
    scene.events.clear();
    // Both limits belong to the middle: 140 and 260 are inside, 139 and 261 just outside.
    for (const auto& [y, position] : std::vector<std::pair<double, std::string>>{
             {139, "high"}, {140, "in the middle"}, {260, "in the middle"}, {261, "low"}}) {
        scene.playerY = y;
        EXPECT_EQ(VexoGameCanvas::spokenValueOf(scene), "Ship " + position + ", 0 rocks and 0 orbs ahead");
    }
    // The height is still 261 from the last pass of the loop, hence "low". An orb at 121 counts as
    // ahead, whereas the fixture's orb at 120 does not.
    scene.entities = {{.kind = VexoGame::Kind::powerUp, .x = 500}, {.kind = VexoGame::Kind::powerUp, .x = 121}};
    EXPECT_EQ(VexoGameCanvas::spokenValueOf(scene), "Ship low, 0 rocks and 2 orbs ahead");
}

TEST_F(VexoGameCanvasTest, ANewGameDrawsTheShipInTheMiddle) {
    const VexoGame game(VexoGame::Config{}, 1);
    const VexoGameCanvas canvas = VexoGameCanvas::make(game, 800);
    // At 800 pixels the scale is 1, so the nose is at twice the 69.6 of the half-size canvas.
    EXPECT_EQ(canvas.hull.constFirst(), QPointF(139.2, 200));
    EXPECT_THAT(canvas.rocks, IsEmpty());
    EXPECT_EQ(canvas.spokenValue, "Ship in the middle, 0 rocks and 0 orbs ahead");
}

// Strengths of 100 hPa: the range is 52 hPa either way; a 900 by 200 canvas shows 100 px a second.
class TrackingCanvasTest : public ::testing::Test {
protected:
    // Expected pixel height of a pressure on the 200-pixel canvas. Screen y grows downwards, so
    // breath-in, which is negative, lies above the zero line: -20 hPa is at about 61.5.
    static double y(double hPa) { return 100 + hPa / 52 * 100; }

    TrackingGame game{100, 100};
    // The canvas takes the game and the history separately, so a test that adds a reading passes
    // the same time and pressure to both.
    TrackingCanvas::History history;
};

TEST_F(TrackingCanvasTest, AtTheStartTheTargetRunsFromTwoThirdsAcross) {
    const TrackingCanvas canvas = TrackingCanvas::make(game, history, 900, 200);
    EXPECT_EQ(canvas.zeroY, 100);
    ASSERT_EQ(canvas.target.size(), 61);  // 0 … 3 s
    EXPECT_NEAR(canvas.target.constFirst().x(), 600, 1e-9);
    EXPECT_NEAR(canvas.target.constFirst().y(), 100, 1e-9);
    EXPECT_NEAR(canvas.target.constLast().x(), 900, 1e-9);
    EXPECT_NEAR(canvas.target.constLast().y(), y(-20), 1e-9);  // a quarter swing: the full breath-in
    // 61 points along one edge, 61 back along the other and one to close the polygon.
    ASSERT_EQ(canvas.band.size(), 123);
    EXPECT_NEAR(canvas.band[0].y(), y(-3.45), 1e-9);   // the lower pressure edge, forward
    EXPECT_NEAR(canvas.band[61].y(), y(-20 + 3.45), 1e-9);  // the upper edge, back from the end
    EXPECT_EQ(canvas.band.constLast(), canvas.band.constFirst());
    EXPECT_THAT(canvas.user, IsEmpty());
    EXPECT_FALSE(canvas.hasDot);
    EXPECT_EQ(canvas.spokenValue, "No pressure, target no pressure, off the line");
}

// The current time stays at x 600, so at 3 s the start of the game has moved to 600 - 3 * 100 =
// 300, and the reading at 2.5 s is at 550.
TEST_F(TrackingCanvasTest, TheUsersLineEndsInADotAtTheGameTime) {
    game.update(-10, 2.5);
    history = {{2.5, -10}};
    game.update(-20, 3);
    history.push_back({3, -20});
    const TrackingCanvas canvas = TrackingCanvas::make(game, history, 900, 200);
    ASSERT_EQ(canvas.target.size(), 121);  // 0 … 6 s
    EXPECT_NEAR(canvas.target.constFirst().x(), 300, 1e-9);
    expectNear(canvas.user, {{550, y(-10)}, {600, y(-20)}});
    EXPECT_TRUE(canvas.hasDot);
    EXPECT_NEAR(canvas.dot.x(), 600, 1e-9);
    EXPECT_NEAR(canvas.dot.y(), y(-20), 1e-9);
    EXPECT_EQ(canvas.userRole, "green");
    EXPECT_EQ(canvas.spokenValue,
              "20 centimeters of water, breath-in, target 20 centimeters of water breath-in, on the line");

    game.update(60, 3.1);  // beyond the range of 52 hPa: held at the edge of the range
    history.push_back({3.1, 60});
    const TrackingCanvas off = TrackingCanvas::make(game, history, 900, 200);
    EXPECT_EQ(off.userRole, "accent");
    // Unheld, 60 hPa would be at y 215, below the canvas.
    EXPECT_NEAR(off.dot.y(), 200, 1e-9);
}

TEST_F(TrackingCanvasTest, WithoutStrengthsOnlyTheZeroLineIsDrawn) {
    const TrackingGame weak(0.0, 0.0);
    // A reading is present on purpose: without strengths there is no range to scale it by, so
    // neither the line nor the dot may appear.
    history = {{0.5, 3}};
    const TrackingCanvas canvas = TrackingCanvas::make(weak, history, 900, 200);
    EXPECT_EQ(canvas.zeroY, 100);
    EXPECT_THAT(canvas.band, IsEmpty());
    EXPECT_THAT(canvas.target, IsEmpty());
    EXPECT_THAT(canvas.user, IsEmpty());
    EXPECT_FALSE(canvas.hasDot);
}

TEST(Outline, RoundShapesStayInsideTheirBounds) {
    const QRectF rect(10, 20, 30, 40);
    EXPECT_EQ(Outline::roundedRect(rect, 5).boundingRect(), rect);
    // The shorter side is 30, so a radius of 100 is held to 15.
    EXPECT_EQ(Outline::roundedRect(rect, 100).boundingRect(), rect);  // held to half the shorter side
    const QPolygonF circle = Outline::ellipse(QRectF(0, 0, 2, 2), 8);
    // 8 corners and the first one repeated. The full width of 2 is reached because corners fall on
    // the leftmost and rightmost points.
    EXPECT_EQ(circle.size(), 9);
    EXPECT_EQ(circle.constFirst(), circle.constLast());
    EXPECT_NEAR(circle.boundingRect().width(), 2, 1e-9);
}

}  // namespace
}  // namespace ventaro
