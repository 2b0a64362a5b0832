#pragma once

// The desktop's file dialog, opened from QML: Save as…, opening a file, choosing a folder. Qt
// Widgets shows the desktop's own dialog where a platform theme or the desktop portal offers one,
// else its own, which takes typed full, relative and "~/" paths, gives a typed name without a
// suffix the proposed name's, and answers Return and Escape; in its list, Return opens the row
// that shows the focus. The dialog stands in front of the window it was opened from, which takes
// no input while it shows, and starts afresh from these properties each time it opens. One at a
// time.

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class DesktopFileDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind MEMBER kind_)
    Q_PROPERTY(QString title MEMBER title_)
    // Such as "CSV files (*.csv)"; none shows every file.
    Q_PROPERTY(QStringList nameFilters MEMBER nameFilters_)
    // Where it opens.
    Q_PROPERTY(QUrl folder MEMBER folder_)
    // The name Save as… proposes.
    Q_PROPERTY(QString fileName MEMBER fileName_)
    // The window it stands in front of.
    Q_PROPERTY(QWindow* transientParent MEMBER transientParent_)
    // The file or folder chosen, once accepted.
    Q_PROPERTY(QUrl selectedFile READ selectedFile NOTIFY accepted)

public:
    // QML takes enum values that start upper case.
    enum class Kind { SaveFile, OpenFile, Folder };
    Q_ENUM(Kind)

    using QObject::QObject;
    ~DesktopFileDialog() override;

    QUrl selectedFile() const { return selected_; }
    // Opens the dialog, or brings the one open forward.
    Q_INVOKABLE void open();
    // The dialog while it is open, else null.
    QFileDialog* dialog() const { return dialog_; }

signals:
    void accepted();
    // Once it closed, accepted or not (after accepted()).
    void closed();

private:
    QFileDialog* make() const;

    Kind kind_ = Kind::OpenFile;
    QString title_;
    QStringList nameFilters_;
    QUrl folder_;
    QString fileName_;
    QPointer<QWindow> transientParent_;
    QPointer<QFileDialog> dialog_;
    QUrl selected_;
};

}  // namespace ventaro
