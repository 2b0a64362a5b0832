#pragma once

// Where Save as… writes, from what the app's file dialog gives. Qt 6.4's dialog gives a file picked
// in its list as a file: URL, and a typed name as the dialog's folder, "/" and the text as typed, in
// a URL without a scheme: "/home/me/Documents//home/me/exports/p.csv" for a typed full path,
// "/home/me/Documents/~/p.csv" for "~/p.csv". The typed text is taken back out of that and read as
// the user meant it.

#include <optional>

#include <QString>
#include <QUrl>

namespace ventaro {

// The absolute, clean path for what the dialog gave while showing the folder: a typed absolute path
// as it is, "~" and "~/…" against the home folder, any other typed name against the folder. A name
// without a suffix gets the given one (".csv"). Absent for a place that is not on this computer.
std::optional<QString> savePath(const QUrl& chosen, const QUrl& folder, const QString& suffix);

}  // namespace ventaro
