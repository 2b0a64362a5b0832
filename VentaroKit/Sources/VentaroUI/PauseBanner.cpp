/*
 * Fills a banner's text, symbol and colours from the reason a session is paused. The title comes
 * from the reason's message, the switch adds what differs, and the spoken text is joined last
 * because it needs both lines.
 */
#include "VentaroUI/PauseBanner.h"

#include "VentaroUI/ColorRoles.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {

PauseBanner PauseBanner::make(SessionPause reason) {
    PauseBanner banner;
    // The length is passed along, so the text needs no terminating null.
    banner.title = QString::fromUtf8(message(reason).data(), static_cast<qsizetype>(message(reason).size()));
    switch (reason) {
        case SessionPause::byUser:
            banner.detail = QStringLiteral("Paused time does not count.");
            banner.glyph = SymbolFont::glyph("pause.circle.fill");
            banner.glyphColor = ColorRoles::color(QStringLiteral("secondary"));
            banner.background = ColorRoles::color(QStringLiteral("secondary"), 0.12);
            break;
        case SessionPause::trainerLost:
            // The glyph stays empty here, as the spinner takes its place.
            banner.showsSpinner = true;
            banner.background = ColorRoles::color(QStringLiteral("orange"), 0.18);
            break;
        case SessionPause::trainerBack:
            banner.glyph = SymbolFont::glyph("checkmark.circle.fill");
            banner.glyphColor = ColorRoles::color(QStringLiteral("green"));
            banner.background = ColorRoles::color(QStringLiteral("secondary"), 0.12);
            break;
    }
    // Without a second line the title stands alone, with no trailing comma.
    banner.accessibleText = banner.detail.isEmpty() ? banner.title : banner.title + QStringLiteral(", ") + banner.detail;
    return banner;
}

}  // namespace ventaro
