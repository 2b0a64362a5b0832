/*
 * Turns discovered characteristics into plain text for the services list and the clipboard, with
 * copyText using properties for the last column of each line.
 */
#include "Pneumora/Device/DeviceServicesText.h"

#include <algorithm>

namespace ventaro::DeviceServicesText {

bool isWritable(const GATTEntry& entry) {
    return std::any_of(entry.properties.begin(), entry.properties.end(),
                       [](const std::string& name) { return name.starts_with("write"); });
}

std::string properties(const GATTEntry& entry) {
    std::string text;
    for (const std::string& name : entry.properties) text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::string copyText(const std::vector<GATTEntry>& entries) {
    std::string text;
    for (const GATTEntry& entry : entries) {
        // The line feed goes before each entry but the first, so three entries give two line feeds
        // and no entries give an empty text.
        if (!text.empty()) text += '\n';
        text += entry.service + "  " + entry.characteristic + "  " + properties(entry);
    }
    return text;
}

}  // namespace ventaro::DeviceServicesText
