#pragma once

namespace kelvaro {

// Settings of the program itself, fixed at build time.
struct ProgramInfo {
    static constexpr const char* Title = "Kelvaro";
    static constexpr const char* WebAddress = "https://kelvaro.org/";
    static constexpr const char* WebCaption = "kelvaro.org";
    // Names the desktop entry and the icon in the icon theme.
    static constexpr const char* DesktopId = "org.kelvaro.Kelvaro";
};

} // namespace kelvaro
