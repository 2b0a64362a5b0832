#include "VentaroPlatform/DesktopFileOpener.h"

#include <QDesktopServices>
#include <QUrl>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {

bool DesktopFileOpener::open(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qtPath(file)));
}

}  // namespace ventaro
