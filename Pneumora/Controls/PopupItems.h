#pragma once

// Where the window's popups stand: a popup's item lies in the window's overlay, above its pages.
// Read by the keyboard helpers, which treat what a popup holds apart from the pages under it.

#include <vector>

#include <QQuickItem>
#include <QQuickWindow>

namespace ventaro {

// The item of the popup the item lies in; none for the window's pages.
QQuickItem* popupItemOf(QQuickItem* item);
// The items of the popups that show or fade out, in the order the overlay holds them.
std::vector<QQuickItem*> shownPopupItems(const QQuickWindow& window);

}  // namespace ventaro
