/*
 * Builds one small window from inline QML, whose items fit, overflow, elide, clip or scroll, and
 * compares the whole report of layoutProblems with a fixed text. The style is set first, then the
 * component is built, shown and given time to be exposed before it is measured. Because the full
 * report is compared, a false alarm fails the test just as a missed problem does.
 */
#include "VentaroUI/QmlTestSupport.h"

#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

using namespace fixtures;

// The layout check finds what a user would see cut off or elided, and leaves what scrolls or
// shrinks to fit alone.
TEST(LayoutProblems, TextsAndControlsOutsideTheWindowCutOrElided) {
    // Has to come before the window is created, since the style takes effect once for the whole
    // process.
    useAppStyle();
    // Declared before the component and the window, so it is destroyed after both.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The window is 200 wide. The button "cut" starts at 80 in a box of 100, so at most 20 of its
    // width shows. "below" at y 300 can be reached within the content height of 400, while "wide"
    // is 300 across in an area that scrolls only vertically.
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls
        Window {
            width: 200; height: 200; visible: true
            Label { objectName: "fits"; text: "Fits"; x: 10 }
            Label { objectName: "runsOut"; text: "A text too long for this window"; x: 100 }
            Label { objectName: "wraps"; text: "A text too long for this window"; width: 180; wrapMode: Text.Wrap }
            Label { objectName: "elides"; text: "A text too long for this window"; width: 100; elide: Text.ElideRight }
            Label { objectName: "roomToElide"; text: "Short"; width: 100; elide: Text.ElideRight }
            Label {
                objectName: "excerpt"; text: "A text too long for this window"; width: 100
                elide: Text.ElideRight; property bool excerpt: true
            }
            Label { objectName: "clips"; text: "A text too long for this window"; width: 100; clip: true }
            Label {
                objectName: "lineLimit"; text: "A text too long for this window"; width: 100
                wrapMode: Text.Wrap; maximumLineCount: 1
            }
            Label {
                objectName: "shrinks"; text: "A text too long"; width: 80
                fontSizeMode: Text.HorizontalFit; minimumPixelSize: 4; font.pixelSize: 30; elide: Text.ElideRight
            }
            Label { objectName: "hidden"; text: "A text too long for this window"; x: 150; visible: false }
            Item {
                objectName: "box"; clip: true; y: 60; width: 100; height: 40
                Button { objectName: "cut"; text: "Cut"; x: 80 }
            }
            // Without the style's arrow: its image's texture outlives a window destroyed while
            // shown, which the leak checker reports.
            ComboBox { objectName: "cutValue"; y: 20; width: 90; model: ["A value too long"]; indicator: null }
            ComboBox { objectName: "wholeValue"; y: 20; x: 90; width: 110; model: ["Short"]; indicator: null }
            TextField { objectName: "typed"; y: 60; x: 100; width: 90; text: "A value typed too long" }
            Flickable {
                objectName: "scroll"; clip: true; y: 110; width: 200; height: 80; contentHeight: 400
                Button { objectName: "below"; text: "Below"; y: 300 }
                Button { objectName: "wide"; text: "Wider than the scroll area"; width: 300 }
            }
        })",
                      QUrl());
    // Stops here with the QML error text, as a component that is not ready creates no object.
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The caller owns what create() returns.
    std::unique_ptr<QObject> window(component.create());
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
    ASSERT_NE(quickWindow, nullptr);
    // The result is not checked: after two seconds the layout is measured whether or not the
    // platform has exposed the window.
    waitUntil([&] { return quickWindow->isExposed(); }, 2000);
    QStringList problems = layoutProblems(*quickWindow);
    // Makes the comparison independent of the order in which items are visited. Capitals sort
    // before small letters, so the QQuickTextField line comes first.
    problems.sort();
    // "wide" is expected twice, once for the window's edge and once for the scroll area's.
    // "lineLimit" counts as elided although it sets no elide mode, because its single line cannot
    // hold the text.
    EXPECT_EQ(problems.join('\n').toStdString(),
              "QQuickTextField \"A value too long\" in cutValue is cut\n"
              "clips \"A text too long for this window\" is clipped\n"
              "cut \"Cut\" is cut by box\n"
              "elides \"A text too long for this window\" is elided\n"
              "lineLimit \"A text too long for this window\" is elided\n"
              "runsOut \"A text too long for this window\" extends outside the window\n"
              "wide \"Wider than the scroll area\" extends outside the window\n"
              "wide \"Wider than the scroll area\" is cut by scroll");
}

}  // namespace
}  // namespace ventaro
