/*
 * Turns optional readings into finished display text, so that an unknown reading leaves its text
 * empty.
 */
#include "VentaroUI/LiveVitalsLine.h"

#include "VentaroUI/HeartRateText.h"
#include "VentaroUI/SymbolFont.h"

namespace ventaro {

LiveVitalsLine LiveVitalsLine::make(std::optional<double> heartRate, std::optional<double> oxygen,
                                    std::optional<double> lowestHeartRate) {
    LiveVitalsLine line;
    // The lowest heart rate alone does not show the line: with neither a current rate nor oxygen
    // every text and glyph stays empty, even when a lowest rate is passed.
    line.visible = heartRate || oxygen;
    if (!line.visible) return line;
    line.heartGlyph = SymbolFont::glyph("heart.fill");
    line.oxygenGlyph = SymbolFont::glyph("drop.fill");
    QStringList spoken;
    if (heartRate) {
        line.heartRate = QString::fromStdString(HeartRateText::bpm(*heartRate));
        spoken.push_back(line.heartRate);
    }
    // Shown but not added to the spoken parts.
    if (lowestHeartRate) line.lowest = QString::fromStdString("low " + HeartRateText::whole(*lowestHeartRate));
    if (oxygen) {
        const QString percent = QString::fromStdString(HeartRateText::percent(*oxygen));
        line.oxygen = QStringLiteral("SpO₂ ") + percent;
        spoken.push_back(QStringLiteral("oxygen ") + percent);
    }
    line.spokenValue = spoken.join(QStringLiteral(", "));
    return line;
}

}  // namespace ventaro
