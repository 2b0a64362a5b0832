/*
 * Collapses white space, then walks grapheme boundaries to find where a long name is cut.
 */
#include "Pneumora/History/SyncPeerName.h"

#include <QTextBoundaryFinder>

namespace ventaro::SyncPeerName {

QString shown(const std::string& name) {
    const QString line = QString::fromStdString(name).simplified();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    int count = 0;
    while (characters.toNextBoundary() != -1) {
        // 64 x's are cut at position 63; with 63, position equals size, so nothing is.
        if (++count == maxCharacters && characters.position() < line.size())
            return line.left(characters.position()) + QStringLiteral("…");
    }
    return line;
}

}  // namespace ventaro::SyncPeerName
