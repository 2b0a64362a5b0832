#pragma once

// Return and Enter press the focused button, check box or switch as Space does, and open a focused
// combo box's list: a desktop user expects both, and the controls take only Space. Installed on
// the app's window.

#include <QObject>

namespace ventaro {

class ReturnKeyActivation : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ventaro
