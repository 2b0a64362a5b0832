#pragma once

// The user's font size stands for the type size the screens are laid out for. This is the one
// place that decides when it counts as an accessibility size, so every screen switches to its
// large-text layout at the same point.

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class TypeSize : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The user's font in pixels: the base size of the app's texts.
    Q_PROPERTY(int pixelSize READ pixelSize NOTIFY changed)
    // The user's font against the style's standard body text.
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(bool isAccessibilitySize READ isAccessibilitySize NOTIFY changed)
    // The one column width every screen keeps on a wide window: longer lines are hard to read.
    Q_PROPERTY(int readableWidth READ readableWidth NOTIFY changed)

public:
    // The style's standard body text, and the factor from which a font counts as large text.
    static constexpr int standardPixelSize = 14;
    static constexpr double accessibilityScale = 1.35;
    // At the standard size and below; it widens with a larger font, to keep as many words a line.
    static constexpr int standardReadableWidth = 640;

    // Follows the application font.
    explicit TypeSize(QObject* parent = nullptr);

    static int pixelSize(const QFont& font);
    static double scale(const QFont& font);
    static bool isAccessibilitySize(const QFont& font);
    static int readableWidth(const QFont& font);

    int pixelSize() const;
    double scale() const;
    bool isAccessibilitySize() const;
    int readableWidth() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ventaro
