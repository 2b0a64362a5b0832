#pragma once

// Checks of what a window draws, for screen tests that look at more than a model's texts: words
// set in the symbol font, and popups that let the page show through.

#include <vector>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace ventaro::fixtures {

// Every shown text of the window in the symbol font that holds a letter: the icon font draws
// letters as nothing. One line per text, naming it.
QStringList symbolFontWords(QQuickWindow& window);

// The items that draw the window's open popups, in tree order.
std::vector<QQuickItem*> openPopups(QQuickWindow& window);

// Every open popup whose background lets the page show through: in the picture of the window,
// a point of the background that nothing of the popup draws over must have the background's own
// colour, where no popup opened over it lies. One line per popup, naming it and how many of its
// points show something else.
QStringList popupBackgroundProblems(QQuickWindow& window, const QImage& picture);

}  // namespace ventaro::fixtures
