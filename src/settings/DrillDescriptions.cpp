/*
 * Cuts one text into a description per drill type on first use and hands out references to the
 * stored lines.
 */
#include "DrillDescriptions.h"

#include <string_view>

namespace kelvaro {

namespace data {
extern const std::string_view DrillDescriptionsText;
} // namespace data

const std::array<std::string, DrillDescriptions::Count>& DrillDescriptions::all() {
    static const std::array<std::string, Count> lines = [] {
        std::array<std::string, Count> result;
        std::string_view text = data::DrillDescriptionsText;
        for (auto& line : result) {
            const std::size_t end = text.find('\n');
            line = std::string(text.substr(0, end));
            // After a last line without a newline the rest is empty, so entries still to fill
            // become empty strings.
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
        return result;
    }();
    return lines;
}

const std::string& DrillDescriptions::of(int drillType) {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return drillType >= 0 && drillType < Count ? all()[drillType] : none;
}

} // namespace kelvaro
