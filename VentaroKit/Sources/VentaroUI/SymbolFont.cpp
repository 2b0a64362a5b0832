/*
 * Turns a symbol name into a one-character string through the shared table.
 */
#include "VentaroUI/SymbolFont.h"

#include "VentaroShared/SymbolGlyphs.h"

namespace ventaro {

QString SymbolFont::glyph(std::string_view symbol) {
    return QString(QChar(symbolGlyph(symbol)));
}

}  // namespace ventaro
