#pragma once

// A user's font whose digits are not all equally wide, for the tests of numbers that change in
// place or stand in columns: with it as the app's font, such a number must still keep one width.

#include <QFont>
#include <QQuickItem>
#include <QString>

namespace ventaro::fixtures {

// The font of `file` (the tests' ProportionalDigits.ttf) is the app's font while this lives. Make
// it before the first screen that shows numbers is made: the numbers' font is chosen once.
class ProportionalDigitsFont {
public:
    explicit ProportionalDigitsFont(const QString& file);
    ProportionalDigitsFont(const ProportionalDigitsFont&) = delete;
    ProportionalDigitsFont& operator=(const ProportionalDigitsFont&) = delete;
    ~ProportionalDigitsFont();

    // False when the file could not be loaded or its digits are equally wide after all.
    bool isInUse() const { return inUse_; }

private:
    QFont previous_;
    bool inUse_ = false;
};

// Whether the item (a text) draws its ten digits equally wide.
bool hasEqualDigits(QQuickItem* item);

}  // namespace ventaro::fixtures
