#pragma once

// The symbols the screens name, drawn with the Material Design icon font: one table from each
// symbol name to its glyph.

#include <string_view>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ventaro {

class SymbolFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)

public:
    using QObject::QObject;

    static QString family() { return QStringLiteral("Material Icons"); }
    // The glyph of a symbol; a symbol missing from the table shows a question mark in a circle.
    static QString glyph(std::string_view symbol);
    Q_INVOKABLE QString icon(const QString& symbol) const { return glyph(symbol.toStdString()); }
};

}  // namespace ventaro
